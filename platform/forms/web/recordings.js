// Recordings from and to the page: `?replay=URL` fetched before the program
// starts (with `&fast`, played back to back; with `&hold`, its windows kept
// as they are at its end), a file dropped on the page
// handed to C++, a recording C++ gives offered as a link to save, and the
// summary line shown on the page and in the console.
OrvelHost.query = new URLSearchParams(location.search);
// The recording asked for: null when none; its bytes once fetched.
OrvelHost.replay = null;

// A recording dropped on the page, kept while the page started again to
// play it (host_replay_on_restart).
(function () {
  var kept = null;
  try {
    kept = JSON.parse(sessionStorage.getItem('orvel-dropped'));
    sessionStorage.removeItem('orvel-dropped');
  } catch (error) {
    return;
  }
  if (!kept) return;
  var text = atob(kept.bytes), bytes = new Uint8Array(text.length);
  for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  OrvelHost.replay = {url: kept.name, fast: false, hold: false, bytes: bytes};
})();

OrvelHost.replayOnRestart = function (bytes, name) {
  var text = '';
  for (var i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  try {
    sessionStorage.setItem('orvel-dropped', JSON.stringify({name: name, bytes: btoa(text)}));
  } catch (error) {
    OrvelHost.showStatus('cannot keep ' + name + ': ' + error.message);
    return;
  }
  location.href = location.pathname;
};

if (OrvelHost.query.has('replay') && !OrvelHost.replay) {
  Module['preRun'] = [].concat(Module['preRun'] || [], function () {
    var H = OrvelHost, url = H.query.get('replay');
    H.replay = {url: url, fast: H.query.has('fast'), hold: H.query.has('hold'), bytes: null};
    addRunDependency('orvel-replay');
    fetch(url).then(function (response) {
      if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
      return response.arrayBuffer();
    }).then(function (buffer) {
      H.replay.bytes = new Uint8Array(buffer);
    }).catch(function (error) {
      H.showStatus('cannot fetch ' + url + ': ' + error.message);
    }).finally(function () {
      removeRunDependency('orvel-replay');
    });
  });
}

// Copies `bytes` into memory from malloc; the caller frees it.
OrvelHost.copyIn = function (bytes) {
  var pointer = _malloc(Math.max(1, bytes.length));
  HEAPU8.set(bytes, pointer);
  return pointer;
};

addEventListener('dragover', function (event) { event.preventDefault(); });
addEventListener('drop', function (event) {
  event.preventDefault();
  var file = event.dataTransfer && event.dataTransfer.files[0];
  if (!file) return;
  file.arrayBuffer().then(function (buffer) {
    var pointer = OrvelHost.copyIn(new Uint8Array(buffer));
    try {
      OrvelHost.call('orvel_web_file_dropped', pointer, buffer.byteLength, file.name);
    } finally {
      _free(pointer);
    }
  });
});

// Offers `bytes` to save as `name`, as a link on the page.
OrvelHost.offerDownload = function (bytes, name) {
  var link = document.getElementById('orvel-save');
  if (!link) return;
  if (link.href) URL.revokeObjectURL(link.href);
  link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
  link.download = name;
  link.hidden = false;
  if (OrvelHost.saveAsked) {
    OrvelHost.saveAsked = false;
    link.click();
  }
};

// Shows the save link before there is a recording to save: pressing it
// ends the run, whose recording comes through offerDownload.
OrvelHost.offerSave = function () {
  var link = document.getElementById('orvel-save');
  if (!link) return;
  link.hidden = false;
  link.addEventListener('click', function (event) {
    if (link.href) return;
    event.preventDefault();
    OrvelHost.saveAsked = true;
    OrvelHost.call('orvel_web_end_run');
  });
};

OrvelHost.showSummary = function (line) {
  console.log(line);
  var summary = document.getElementById('orvel-summary');
  if (summary) summary.textContent = line;
};

// A line about the page itself (a recording that could not be fetched) or
// the run (a replay held at its end), after any said before.
OrvelHost.showStatus = function (line) {
  console.warn(line);
  var status = document.getElementById('orvel-status');
  if (status) status.textContent += (status.textContent ? ' · ' : '') + line;
};
