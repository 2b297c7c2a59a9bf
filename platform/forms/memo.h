// A multi-line text box: lines the user can edit, in Font on Color, wrapped
// at the box's width where words or characters allow, with or without a
// frame and a vertical scroll bar. Enter makes a line break, Tab moves on to
// the next control. The text, the caret and the scroll position stay as
// they are while the form is hidden.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/forms/event.h"
#include "platform/forms/widget_control.h"

// A text box's frame.
enum TBorderStyle { bsNone, bsSingle };

// The scroll bars a text box shows.
enum TScrollStyle { ssNone, ssVertical };

// A multi-line text box.
class TMemo : public TWidgetControl, private TextBoxInput {
 public:
  // An empty, framed, wrapping text box of the window colour, without scroll bars.
  explicit TMemo(TWinControl& parent);

  // bsNone leaves the box without a frame.
  void SetBorderStyle(TBorderStyle borderStyle);
  // ssVertical shows a vertical scroll bar at all times.
  void SetScrollBars(TScrollStyle scrollBars);
  // Whether lines wider than the box go on in the next row.
  void SetWordWrap(bool wordWrap);

  // Replaces the text with these lines, one line each.
  void SetLines(const std::vector<std::string>& lines);
  // The text as it stands, the user's edits included, lines joined by "\n".
  std::string Text() const;

 protected:
  // Gives the box the control's font, text colour and background.
  void AppearanceChanged() override;

 private:
  // A replay types its keys as the keyboard does.
  friend bool DeliverEvent(const Event& event);

  // Takes the key presses to the dispatch point first, which may hold them
  // back (a replay does).
  bool KeyTyped(const TypedKey& key) override;
  void Type(const TypedKey& key) { edit_->Type(key); }

  std::unique_ptr<TextBoxPeer> edit_;
};
