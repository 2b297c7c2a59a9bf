// The Qt widgets behind the forms' objects, for the tests, tools and
// benchmarks that look at them through Qt.
#pragma once

class QWidget;
class TControl;
class TForm;
class TWidgetControl;

// The form's window.
QWidget* WidgetOf(const TForm& form);
// The control's widget.
QWidget* WidgetOf(const TControl& control);
// The ready-made widget that shows a text box or a button.
QWidget* FaceOf(const TWidgetControl& control);
