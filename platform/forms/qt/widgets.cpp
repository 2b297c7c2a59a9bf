/*
 * Finds the QWidget behind a form, a control or its hosted face by a cast that gives null when the
 * peer is no QWidget.
 */
#include "platform/forms/qt/widgets.h"

#include <QWidget>

#include "platform/forms/form.h"
#include "platform/forms/widget_control.h"

QWidget* WidgetOf(const TForm& form) { return dynamic_cast<QWidget*>(&form.Peer()); }

QWidget* WidgetOf(const TControl& control) { return dynamic_cast<QWidget*>(&control.Peer()); }

QWidget* FaceOf(const TWidgetControl& control) { return dynamic_cast<QWidget*>(&control.Hosted()); }
