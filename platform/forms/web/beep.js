// The beep: a short tone through Web Audio. Browsers start sound only after
// the user's first gesture, so the audio context is made and resumed on the
// first press or key; a beep before that is silent. Beeps are counted.
OrvelHost.beeps = 0;
OrvelHost.audio = null;

OrvelHost.beep = function () {
  var H = OrvelHost;
  ++H.beeps;
  var audio = H.audio;
  if (!audio || audio.state != 'running') return;
  var now = audio.currentTime;
  var tone = audio.createOscillator(), volume = audio.createGain();
  tone.frequency.value = 880;
  volume.gain.setValueAtTime(0.2, now);
  volume.gain.exponentialRampToValueAtTime(0.001, now + 0.12);
  tone.connect(volume).connect(audio.destination);
  tone.start(now);
  tone.stop(now + 0.12);
};

OrvelHost.wakeAudio = function () {
  var H = OrvelHost;
  var Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return;
  if (!H.audio) H.audio = new Context();
  if (H.audio.state == 'suspended') H.audio.resume();
};

addEventListener('pointerdown', OrvelHost.wakeAudio, true);
addEventListener('keydown', OrvelHost.wakeAudio, true);
