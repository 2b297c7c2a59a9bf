#include "platform/graphics/bitmap.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/graphics/bmp_file.h"
#include "platform/rtl/exception.h"

namespace {

// Larger files are not tile sheets; they are refused unread.
constexpr std::uintmax_t kMaxFileSize = 64u << 20;

}  // namespace

void TBitmap::SetSize(int32_t width, int32_t height) { buffer_.Resize(width, height); }

void TBitmap::LoadFromFile(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  std::error_code error;
  if (!in || std::filesystem::is_directory(fileName, error)) {
    throw EFOpenError("ﾌｧｲﾙ " + fileName + " は開けません");
  }
  const std::uintmax_t size = std::filesystem::file_size(fileName, error);
  if (error || size > kMaxFileSize) throw EInvalidGraphic("ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です");
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  LoadFromMemory(bytes);
}

void TBitmap::LoadFromMemory(std::span<const uint8_t> bytes) {
  if (!DecodeBmp(bytes, buffer_)) throw EInvalidGraphic("ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です");
}

void TBitmap::SaveToFile(const std::string& fileName) const {
  const std::vector<uint8_t> bytes = EncodeBmp24(buffer_);
  std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!out) throw EFCreateError("ﾌｧｲﾙ " + fileName + " を作成できません");
}
