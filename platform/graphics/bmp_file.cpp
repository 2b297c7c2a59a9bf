#include "platform/graphics/bmp_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <cstring>
#include <optional>

#include "platform/graphics/bmp_rle.h"

namespace {

constexpr size_t kFileHeaderSize = 14;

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

// BMP compression methods: run-length data we decode ourselves; the
// uncompressed ones (plain rows, or rows with bit masks) go to Qt.
constexpr uint32_t kRle8 = 1;
constexpr uint32_t kRle4 = 2;
bool IsUncompressed(uint32_t compression) { return compression == 0 || compression == 3 || compression == 6; }

struct Header {
  int64_t width = 0;
  int64_t height = 0;  // rows, whichever way they are stored
  bool topDown = false;
  int64_t bitCount = 0;
  uint32_t compression = 0;
  uint32_t colorsUsed = 0;    // 0: all that the bit count allows
  uint64_t tableOffset = 0;   // the colour table, right after the info header
  uint64_t pixelOffset = 0;
};

// The headers, when they lie in the file and describe a picture of a sensible
// size. The decoder would accept a file whose pixel data is cut short and
// make up the missing rows, so uncompressed data must fit the file too.
std::optional<Header> ReadHeader(std::span<const uint8_t> file) {
  if (file.size() < kFileHeaderSize + 12 || file[0] != 'B' || file[1] != 'M') return std::nullopt;
  Header h;
  h.pixelOffset = ReadU32(file, 10);
  const uint32_t infoSize = ReadU32(file, 14);
  if (infoSize == 12) {  // the old core header: 16-bit sizes
    h.width = ReadU16(file, 18);
    h.height = ReadU16(file, 20);
    h.bitCount = ReadU16(file, 24);
  } else if (infoSize >= 40 && kFileHeaderSize + infoSize <= file.size()) {
    h.width = int32_t(ReadU32(file, 18));
    h.height = int32_t(ReadU32(file, 22));
    h.bitCount = ReadU16(file, 28);
    h.compression = ReadU32(file, 30);
    h.colorsUsed = ReadU32(file, 46);
  } else {
    return std::nullopt;
  }
  h.topDown = h.height < 0;
  if (h.topDown) h.height = -h.height;
  h.tableOffset = kFileHeaderSize + infoSize;
  if (h.width <= 0 || h.height <= 0) return std::nullopt;
  // No picture may take more memory than the largest file we read: a few
  // bytes of run-length data could otherwise ask for gigabytes.
  if (h.width * h.height > int64_t(kMaxBmpBytes / sizeof(uint32_t))) return std::nullopt;
  if (h.pixelOffset < h.tableOffset || h.pixelOffset >= file.size()) return std::nullopt;
  if (IsUncompressed(h.compression)) {
    const int64_t rowBytes = (h.width * h.bitCount + 31) / 32 * 4;
    if (h.pixelOffset + uint64_t(rowBytes * h.height) > file.size()) return std::nullopt;
  }
  return h;
}

// Run-length-encoded pixels: 8 or 4 bits of palette index each, rows from
// the bottom up (top-down pictures cannot be compressed).
bool DecodeRunLengths(std::span<const uint8_t> file, const Header& h, PixelBuffer& out) {
  const int bits = h.compression == kRle8 ? 8 : 4;
  if (h.bitCount != bits || h.topDown) return false;
  const uint64_t colors = h.colorsUsed != 0 ? h.colorsUsed : 1u << bits;
  if (colors > 256 || h.tableOffset + 4 * colors > h.pixelOffset) return false;
  std::vector<uint32_t> palette(colors);
  for (size_t i = 0; i < colors; ++i) {  // blue, green, red, unused
    palette[i] = 0xFF000000u | (ReadU32(file, h.tableOffset + 4 * i) & 0xFFFFFFu);
  }
  // Checked before the picture is made, so that broken data costs no memory
  // and leaves `out` as it was.
  const std::span<const uint8_t> data = file.subspan(h.pixelOffset);
  const int32_t width = int32_t(h.width), height = int32_t(h.height);
  if (!DecodeBmpRle(data, bits, palette, width, height, nullptr)) return false;
  out.Resize(width, height);  // black where the data skips
  return DecodeBmpRle(data, bits, palette, width, height, &out);
}

// Uncompressed pixels, through Qt's decoder.
bool DecodeRows(std::span<const uint8_t> file, PixelBuffer& out) {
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

}  // namespace

bool DecodeBmp(std::span<const uint8_t> file, PixelBuffer& out) {
  const std::optional<Header> header = ReadHeader(file);
  if (!header) return false;
  if (header->compression == kRle8 || header->compression == kRle4) return DecodeRunLengths(file, *header, out);
  if (!IsUncompressed(header->compression)) return false;
  return DecodeRows(file, out);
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
