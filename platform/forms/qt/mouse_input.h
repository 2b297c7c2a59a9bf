// Qt's mouse events as the forms' neutral mouse input.
#pragma once

#include <QMouseEvent>

#include "platform/forms/host/input.h"

MouseInput ToMouseInput(const QMouseEvent& event);
