/*
 * Writes changed pixels into the backing store's image, which the X server reads from shared
 * memory, and flushes it. Present first checks that window, image and visual allow this, and
 * returns false before writing if they do not. It then waits for the last fence, whose reply shows
 * that the server has handled the flushes before it, copies the region, flushes and sends the next
 * fence. The answers about the visual and the memory are kept until the window id or the image
 * changes.
 */
#include "platform/forms/qt/direct_present.h"

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <QWindow>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/forms/qt/present.h"

namespace {

xcb_connection_t* X11Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// Whether pixels of `depth` take 32 bits each in the server's images.
bool ThirtyTwoBitsPerPixel(const xcb_setup_t* setup, uint8_t depth) {
  // Depth counts the bits that carry colour, not the storage: pixels of depth 24 may take 24 or 32
  // bits.
  for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem; xcb_format_next(&format)) {
    if (format.data->depth == depth) return format.data->bits_per_pixel == 32;
  }
  return false;
}

// Whether the server lays out the pixels of `visual` as a surface's:
// 32 bits, red, green and blue from the high byte down.
bool PlainLayout(xcb_connection_t* connection, xcb_visualid_t visual) {
  const xcb_setup_t* setup = xcb_get_setup(connection);
  for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen)) {
    for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem; xcb_depth_next(&depth)) {
      for (auto type = xcb_depth_visuals_iterator(depth.data); type.rem; xcb_visualtype_next(&type)) {
        if (type.data->visual_id != visual) continue;
        return (depth.data->depth == 24 || depth.data->depth == 32) &&
               ThirtyTwoBitsPerPixel(setup, depth.data->depth) && type.data->red_mask == 0xFF0000u &&
               type.data->green_mask == 0xFF00u && type.data->blue_mask == 0xFFu;
      }
    }
  }
  return false;
}

// Whether the memory at `address` is mapped shared with another process.
bool MappedShared(const void* address) {
  std::ifstream maps("/proc/self/maps");
  const auto at = reinterpret_cast<uintptr_t>(address);
  for (std::string line; std::getline(maps, line);) {
    uintptr_t low = 0, high = 0;
    char access[5] = {};
    // A line starts like "7f00-7fff rw-s": the range leaves out its end, and the fourth access
    // letter is s for shared or p for private.
    if (std::sscanf(line.c_str(), "%" SCNxPTR "-%" SCNxPTR " %4s", &low, &high, access) == 3 && at >= low &&
        at < high) {
      return access[3] == 's';
    }
  }
  return false;
}

}  // namespace

DirectPresent::DirectPresent(QWidget& window) : window_(window), connection_(X11Connection()) {}

DirectPresent::~DirectPresent() {
  // A reply nobody collects would stay queued on the connection.
  if (fence_) xcb_discard_reply(connection_, *fence_);
}

bool DirectPresent::Present(const PixelBuffer& surface, const QRegion& region, const PixelScale& scale) {
  if (!connection_ || !window_.isVisible()) return false;
  QWindow* handle = window_.windowHandle();
  QBackingStore* store = window_.backingStore();
  // Qt sizes the backing store, and makes its image, when it first paints
  // the window at a new size.
  if (!handle || !store || store->size() != window_.size()) return false;
  QPaintDevice* device = store->paintDevice();
  if (!device || device->devType() != QInternal::Image) return false;
  auto& image = *static_cast<QImage*>(device);
  const qreal ratio = handle->devicePixelRatio();
  const int deviceScale = static_cast<int>(std::lround(ratio));
  // A ratio of 1.5 rounds to 2 and fails the comparison; 2.0 passes, and the image must then be
  // twice the window's size each way.
  if (deviceScale < 1 || ratio != deviceScale || image.size() != window_.size() * deviceScale ||
      !HoldsSurfacePixels(image) || !PlainVisual() || !SharedImage(image)) {
    return false;
  }

  AwaitFence();
  // Qt flushed after the last fence was sent, so that fence's reply says nothing about those
  // reads. A new fence, sent and awaited now, covers them before the image is written.
  if (qtFlushed_) {
    SendFence();
    AwaitFence();
  }
  if (!ReplicateSurface(image, deviceScale, QPoint(), surface, region, scale)) return false;
  store->flush(region, handle);
  SendFence();
  return true;
}

bool DirectPresent::PlainVisual() {
  const uintptr_t id = window_.windowHandle()->winId();
  // A widget's native window can be made anew under another id, so the answer holds for one id
  // only. A failed request gives no reply and counts as not plain.
  if (id != checkedWindow_) {
    checkedWindow_ = id;
    const auto cookie = xcb_get_window_attributes(connection_, static_cast<xcb_window_t>(id));
    xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(connection_, cookie, nullptr);
    plainVisual_ = reply && PlainLayout(connection_, reply->visual);
    std::free(reply);
  }
  return plainVisual_;
}

bool DirectPresent::SharedImage(const QImage& image) {
  // MappedShared reads a text file line by line, too slow for every present.
  if (image.constBits() != checkedBits_ || image.sizeInBytes() != checkedBytes_) {
    checkedBits_ = image.constBits();
    checkedBytes_ = image.sizeInBytes();
    sharedImage_ = MappedShared(checkedBits_);
  }
  return sharedImage_;
}

void DirectPresent::AwaitFence() {
  if (!fence_) return;
  void* reply = nullptr;
  xcb_generic_error_t* error = nullptr;
  // The server answers requests in order: the fence's reply means it has
  // read every image flushed before.
  if (!xcb_poll_for_reply(connection_, *fence_, &reply, &error)) {
    // Blocks only when the reply has not arrived yet.
    reply = xcb_wait_for_reply(connection_, *fence_, &error);
  }
  std::free(reply);
  std::free(error);
  fence_.reset();
}

void DirectPresent::SendFence() {
  if (fence_) xcb_discard_reply(connection_, *fence_);
  // The focus is asked for only because the request has a reply; the answer itself is dropped.
  fence_ = xcb_get_input_focus(connection_).sequence;
  // Sent out now, so that the reply can be here before the next Present waits for it.
  xcb_flush(connection_);
  qtFlushed_ = false;
}
