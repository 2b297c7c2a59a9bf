#include "platform/graphics/bmp_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <cstring>

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr int64_t kMaxSide = 1 << 16;

uint32_t ReadU32(std::span<const uint8_t> b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t ReadU16(std::span<const uint8_t> b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

void PutU32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void PutU16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}

// The decoder would accept a file whose pixel data is cut short and make up
// the missing rows; check the headers against the file's real size first.
bool HeadersFitFile(std::span<const uint8_t> file) {
  if (file.size() < kFileHeaderSize + 12 || file[0] != 'B' || file[1] != 'M') return false;
  const uint64_t pixelOffset = ReadU32(file, 10);
  const uint32_t infoSize = ReadU32(file, 14);
  int64_t width, height, bitCount, compression = 0;
  if (infoSize == 12) {  // the old core header: 16-bit sizes
    width = ReadU16(file, 18);
    height = ReadU16(file, 20);
    bitCount = ReadU16(file, 24);
  } else if (infoSize >= 40 && kFileHeaderSize + infoSize <= file.size()) {
    width = int32_t(ReadU32(file, 18));
    height = int32_t(ReadU32(file, 22));
    bitCount = ReadU16(file, 28);
    compression = ReadU32(file, 30);
  } else {
    return false;
  }
  if (height < 0) height = -height;  // top-down rows
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
  if (pixelOffset < kFileHeaderSize + infoSize || pixelOffset >= file.size()) return false;
  const bool uncompressed = compression == 0 || compression == 3 || compression == 6;
  if (!uncompressed) return true;  // run-length data has no fixed size
  const int64_t rowBytes = (width * bitCount + 31) / 32 * 4;
  return pixelOffset + uint64_t(rowBytes * height) <= file.size();
}

}  // namespace

bool DecodeBmp(std::span<const uint8_t> file, PixelBuffer& out) {
  if (!HeadersFitFile(file)) return false;
  QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()));
  QBuffer device(&bytes);
  device.open(QIODevice::ReadOnly);
  QImageReader reader(&device, "bmp");
  QImage image;
  if (!reader.read(&image) || image.isNull()) return false;
  image = image.convertToFormat(QImage::Format_RGB32);
  out.Resize(image.width(), image.height());
  for (int32_t y = 0; y < out.height; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
    for (int32_t x = 0; x < out.width; ++x) out.Row(y)[x] = row[x] | 0xFF000000u;
  }
  return true;
}

std::vector<uint8_t> EncodeBmp24(const PixelBuffer& pixels) {
  const uint32_t rowBytes = (uint32_t(pixels.width) * 3 + 3) / 4 * 4;
  const uint32_t dataSize = rowBytes * uint32_t(pixels.height);
  const uint32_t offset = kFileHeaderSize + 40;
  std::vector<uint8_t> b;
  b.reserve(offset + dataSize);
  b.push_back('B');
  b.push_back('M');
  PutU32(b, offset + dataSize);
  PutU32(b, 0);
  PutU32(b, offset);
  PutU32(b, 40);
  PutU32(b, uint32_t(pixels.width));
  PutU32(b, uint32_t(pixels.height));
  PutU16(b, 1);
  PutU16(b, 24);
  PutU32(b, 0);  // uncompressed
  PutU32(b, dataSize);
  PutU32(b, 2835);  // 72 dpi
  PutU32(b, 2835);
  PutU32(b, 0);
  PutU32(b, 0);
  for (int32_t y = pixels.height - 1; y >= 0; --y) {
    const uint32_t* row = pixels.Row(y);
    for (int32_t x = 0; x < pixels.width; ++x) {
      b.push_back(uint8_t(row[x]));        // blue
      b.push_back(uint8_t(row[x] >> 8));   // green
      b.push_back(uint8_t(row[x] >> 16));  // red
    }
    b.resize(b.size() + (rowBytes - uint32_t(pixels.width) * 3), 0);
  }
  return b;
}
