#include "platform/graphics/bmp_file.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/graphics/bmp_rle.h"
#include "platform/graphics/bmp_rows.h"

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

// BMP compression methods: run lengths, or plain rows (with bit masks for
// 16 and 32 bits).
constexpr uint32_t kRgb = 0;
constexpr uint32_t kRle8 = 1;
constexpr uint32_t kRle4 = 2;
constexpr uint32_t kBitFields = 3;

struct Header {
  uint32_t infoSize = 0;
  int64_t width = 0;
  int64_t height = 0;  // rows, whichever way they are stored
  bool topDown = false;
  int64_t planes = 0;
  int64_t bitCount = 0;
  uint32_t compression = kRgb;
  uint32_t colorsUsed = 0;    // 0: all that the bit count allows
  std::array<uint32_t, 4> masks{};  // red, green, blue, alpha: in the headers of 108 bytes and more
  uint64_t tableOffset = 0;   // the colour table or the masks, right after the info header
  uint64_t pixelOffset = 0;
};

// The headers, when they lie in the file and describe a picture of a sensible
// size.
std::optional<Header> ReadHeader(std::span<const uint8_t> file) {
  if (file.size() < kFileHeaderSize + 12 || file[0] != 'B' || file[1] != 'M') return std::nullopt;
  Header h;
  h.pixelOffset = ReadU32(file, 10);
  h.infoSize = ReadU32(file, 14);
  if (h.infoSize == 12) {  // the old core header: 16-bit sizes
    h.width = ReadU16(file, 18);
    h.height = ReadU16(file, 20);
    h.planes = ReadU16(file, 22);
    h.bitCount = ReadU16(file, 24);
  } else if (h.infoSize >= 40 && kFileHeaderSize + h.infoSize <= file.size()) {
    h.width = int32_t(ReadU32(file, 18));
    h.height = int32_t(ReadU32(file, 22));
    h.planes = ReadU16(file, 26);
    h.bitCount = ReadU16(file, 28);
    h.compression = ReadU32(file, 30);
    h.colorsUsed = ReadU32(file, 46);
    if (h.infoSize >= 108) {
      for (size_t i = 0; i < h.masks.size(); ++i) h.masks[i] = ReadU32(file, 54 + 4 * i);
    }
  } else {
    return std::nullopt;
  }
  h.topDown = h.height < 0;
  if (h.topDown) h.height = -h.height;
  h.tableOffset = kFileHeaderSize + h.infoSize;
  if (h.width <= 0 || h.height <= 0) return std::nullopt;
  // No picture may take more memory than the largest file we read: a few
  // bytes of run-length data could otherwise ask for gigabytes.
  if (h.width * h.height > int64_t(kMaxBmpBytes / sizeof(uint32_t))) return std::nullopt;
  if (h.pixelOffset < h.tableOffset || h.pixelOffset >= file.size()) return std::nullopt;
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
    const size_t at = h.tableOffset + 4 * i;
    palette[i] = PixelOf(file[at + 2], file[at + 1], file[at]);
  }
  // Checked before the picture is made, so that broken data costs no memory
  // and leaves `out` as it was.
  const std::span<const uint8_t> data = file.subspan(h.pixelOffset);
  const int32_t width = int32_t(h.width), height = int32_t(h.height);
  if (!DecodeBmpRle(data, bits, palette, width, height, nullptr)) return false;
  out.Resize(width, height);  // black where the data skips
  return DecodeBmpRle(data, bits, palette, width, height, &out);
}

// The kinds of plain rows we read: the info headers of 12, 40, 64, 108 and
// 124 bytes, one plane, and bit masks only for 16 and 32 bits.
bool IsReadableRows(const Header& h) {
  const bool knownInfo = h.infoSize == 12 || h.infoSize == 40 || h.infoSize == 64 || h.infoSize == 108 ||
                         h.infoSize == 124;
  const bool knownBits = h.bitCount == 1 || h.bitCount == 4 || h.bitCount == 8 || h.bitCount == 16 ||
                         h.bitCount == 24 || h.bitCount == 32;
  const bool knownCompression =
      h.compression == kRgb || (h.compression == kBitFields && (h.bitCount == 16 || h.bitCount == 32));
  return knownInfo && h.planes == 1 && knownBits && knownCompression;
}

// Plain rows. The colour table (three bytes a colour after the core
// header, four after the others) or a 40- or 64-byte header's three masks
// come first; the rows begin after them, or further on where the file
// header points, and must all lie in the file.
bool DecodeRows(std::span<const uint8_t> file, const Header& h, PixelBuffer& out) {
  if (!IsReadableRows(h)) return false;
  BmpRowFormat format;
  format.width = int32_t(h.width);
  format.height = int32_t(h.height);
  format.topDown = h.topDown;
  format.bits = int(h.bitCount);
  const bool paletted = format.bits <= 8;
  const bool masksInHeader = h.infoSize >= 108;
  const uint64_t entryBytes = h.infoSize == 12 ? 3 : 4;
  const uint64_t colors = !paletted ? 0 : h.colorsUsed != 0 ? h.colorsUsed : 1u << format.bits;
  if (colors > 256) return false;
  uint64_t tableEnd = h.tableOffset + colors * entryBytes;
  if (h.compression == kBitFields && !masksInHeader) tableEnd += 12;
  const uint64_t start = std::max(h.pixelOffset, tableEnd);
  if (start + BmpRowBytes(format.width, format.bits) * uint64_t(format.height) > file.size()) return false;

  // Every index has a colour: those past the table are black, but for one
  // bit, whose second colour is white.
  std::vector<uint32_t> palette;
  if (paletted) {
    palette.assign(size_t(1) << format.bits, format.bits == 1 ? 0xFFFFFFFFu : 0xFF000000u);
    for (size_t i = 0; i < std::min<size_t>(colors, palette.size()); ++i) {  // blue, green, red
      const size_t at = h.tableOffset + i * entryBytes;
      palette[i] = PixelOf(file[at + 2], file[at + 1], file[at]);
    }
    format.palette = palette;
  } else if (h.compression == kBitFields) {
    std::array<uint32_t, 4> masks = h.masks;  // the alpha mask only read, never used
    if (!masksInHeader) {
      for (size_t i = 0; i < 3; ++i) masks[i] = ReadU32(file, h.tableOffset + 4 * i);
    }
    // A mask of all 32 bits has no range a whole factor could spread over 0..255.
    if (std::find(masks.begin(), masks.end(), 0xFFFFFFFFu) != masks.end()) return false;
    std::copy_n(masks.begin(), 3, format.masks.begin());
  } else if (format.bits == 16) {
    format.masks = {0x7C00, 0x03E0, 0x001F};
  } else {
    format.masks = {0xFF0000, 0x00FF00, 0x0000FF};
  }
  out.Resize(format.width, format.height);
  DecodeBmpRows(file.subspan(start), format, out);
  return true;
}

}  // namespace

bool DecodeBmp(std::span<const uint8_t> file, PixelBuffer& out) {
  const std::optional<Header> header = ReadHeader(file);
  if (!header) return false;
  if (header->compression == kRle8 || header->compression == kRle4) return DecodeRunLengths(file, *header, out);
  return DecodeRows(file, *header, out);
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
      b.insert(b.end(), {BlueOf(row[x]), GreenOf(row[x]), RedOf(row[x])});
    }
    b.resize(b.size() + (rowBytes - uint32_t(pixels.width) * 3), 0);
  }
  return b;
}
