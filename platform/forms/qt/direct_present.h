// Puts a window's changed pixels on an X11 screen without a repaint: they
// go straight into the window's backing store, which is then flushed (the
// layer's own code). This holds where the backing store's image is memory
// the X server shares, which it reads when flushed. Qt's own repaint waits
// a round trip to the server before every paint, so that the server never
// reads the image while it is written; here a fence request sent after each
// flush says the same thing, and its reply has normally arrived by the next
// tick.
#pragma once

#include <QtGlobal>
#include <cstdint>
#include <optional>

#include "platform/forms/pixel_scale.h"
#include "platform/graphics/pixel_buffer.h"

class QImage;
class QRegion;
class QWidget;
struct xcb_connection_t;

class DirectPresent {
 public:
  // Presents for the top-level `window`.
  explicit DirectPresent(QWidget& window);
  ~DirectPresent();
  DirectPresent(const DirectPresent&) = delete;
  DirectPresent& operator=(const DirectPresent&) = delete;

  // Puts the parts of `surface` under `region` (in the window's pixels) on
  // the screen, the surface placed by `scale`. False, with nothing done,
  // where this cannot be done straight (not X11, no backing store of the
  // window's size yet, a device scale that is not whole, a visual of
  // another layout, an image the server does not share, which Qt sends
  // over the connection from what its own repaint marked); the window must
  // then repaint the region.
  bool Present(const PixelBuffer& surface, const QRegion& region, const PixelScale& scale);

  // Qt flushed the backing store itself (a repaint, an expose); the server
  // may still be reading any part of it.
  void QtFlushed() { qtFlushed_ = true; }

 private:
  // Whether the window's pixels are 32-bit 0xRRGGBB on the server too.
  bool PlainVisual();
  // Whether the image's pixels are memory shared with the server.
  bool SharedImage(const QImage& image);
  // Waits until the server has read everything flushed before the fence.
  void AwaitFence();
  void SendFence();

  QWidget& window_;
  xcb_connection_t* connection_ = nullptr;
  std::optional<unsigned> fence_;  // the sequence number of the fence awaited
  bool qtFlushed_ = false;         // since the last fence was sent
  uintptr_t checkedWindow_ = 0;    // the native window whose visual was checked
  bool plainVisual_ = false;
  const void* checkedBits_ = nullptr;  // the image whose memory was checked
  qsizetype checkedBytes_ = 0;
  bool sharedImage_ = false;
};
