// The help text: the game's story and rules as the box shows them, line by
// line. Each line is filled to the width of the box in IPA P Gothic, so a
// word breaks where the box's right edge falls. A translation takes the
// place of a whole paragraph, broken into lines of its own.
#include "ui/Unit2.h"

#include "platform/lang/language.h"

namespace Unit2 {
namespace {

bool IsSeparator(const std::string& line) { return line.empty() || line == "　"; }

}  // namespace

const std::vector<std::string>& HelpText() {
  static const std::vector<std::string> lines = {
    "　銀河系を遠く離れた星雲の彼方に、ORVELと呼ばれる美しい緑の小惑星が",
    "　ある。故郷の星を失った人類と、もうひとつの種族とが、その地に住む権利を",
    "　めぐって、悲しくも残酷な戦いを繰り広げていた。両者にとって、この星は最",
    "　後に残された希望の大地である。ORVELの空は今日も戦火に赤く染まって",
    "　いる。",
    "　",
    "　このゲームは、徹底してオーソドックスな縦スクロールシューティングゲーム",
    "　です。",
    "　",
    "　タイトル画面が出たら、まずこのヘルプをお読みください。「GAME」をクリッ",
    "　クするとメイン画面に切り替わります。メイン画面では「START」をクリックし",
    "　てゲームを始めるまでは、敵が飛び回るデモンストレーションの画面が続き",
    "　ます。",
    "",
    "　自機のシャトルは画面下の中央に現れます。マウスで操縦して、上空から次",
    "　から次へと迫り来る敵機を迎撃してください。左クリックでレーザーを発射し",
    "　ます。レーザーが命中した敵は爆発しますが、敵も負けずにレーザーを撃って",
    "　きます。こちらの射線上にいる敵からは、自機も狙われていると覚悟してくだ",
    "　さい。",
    "　",
    "　戦いのステージは四つあります。",
    "",
    "　第一ステージ：敵は小さな四角形の五機です。すべて撃墜すると第二ステー",
    "　ジに進みます。",
    "　",
    "　第二ステージ：敵は中くらいの二重の四角形です。命中すると外側の四角が",
    "　吹き飛び、内側に第一ステージの形が残ります。これをもう一度撃墜しなけ",
    "　ればならないので、このステージは５×２機の敵を撃墜するのと同じことにな",
    "　ります。",
    "　",
    "　第三ステージ：敵は三重の四角形です。四角は外側から一枚ずつ吹き飛ぶ",
    "　ので、５×３機を撃墜することになります。",
    "　",
    "　第四ステージ（最終）：敵は四重の四角形と巨大な母艦です。母艦はマウス",
    "　の右クリックで攻撃します。他の敵が残っているうちは母艦にはなかなか命",
    "　中せず、一発や二発では揺らぎもしません。母艦は全方位に扇形のレーザー",
    "　を放ってくるので、十分に注意してください。母艦を破壊すればゲームクリア",
    "　ですが、他の敵が一機でも残っていると破壊はできません。寸前まで追い込",
    "　むことはできます。左右のクリックを切り替えながら、小さな敵と母艦の両方",
    "　を攻撃し続けてください。",
    "",
    "　敵や母艦のレーザーを受けるとシャトルは破壊されます。敵に触れても破壊",
    "　されます。スクロールする地表に現れる赤茶色の岩山にも注意してください。",
    "　シャトルは低空を飛んでいるので、岩山に少しでも触れるとたちまち墜落して",
    "　しまいます。",
    "　",
    "　シャトルは全部で五機です。やられたときに下のバーにシャトルが残ってい",
    "　れば、右クリックで新しいシャトルが下の中央に現れます。五機すべて失うと",
    "　ゲームオーバーです。",
    "",
    "　燃料にも限りがあります。地表は小惑星をめぐりながらスクロールしていきま",
    "　すが、小惑星Orvelを一周すると燃料が尽きて、シャトルを一機失ってしまい",
    "　ます。すばやく戦ってください。",
  };
  return lines;
}

std::vector<std::string> TranslatedHelpText() {
  std::vector<std::string> shown;
  std::string paragraph;
  const auto endParagraph = [&] {
    if (paragraph.empty()) return;
    const std::string translated = Translate(paragraph);
    for (size_t begin = 0;;) {
      const size_t end = translated.find('\n', begin);
      shown.push_back(translated.substr(begin, end - begin));
      if (end == std::string::npos) break;
      begin = end + 1;
    }
    paragraph.clear();
  };
  for (const std::string& line : HelpText()) {
    if (IsSeparator(line)) {
      endParagraph();
      shown.push_back(line);
    } else {
      paragraph += (paragraph.empty() ? "" : "\n") + line;
    }
  }
  endParagraph();
  return shown;
}

}  // namespace Unit2
