/*
 * Maps extensionless asset names to files and reads them as text, JSON or a sprite reference. A
 * name first passes IsSafePath, which looks at the string alone; existing() then adds the
 * extension and tests the real location on disk. The Load specializations and LoadJsonMetaText
 * build on these two steps, so a new loader must run the string check before it calls existing().
 */
#include "framework/loading/LoadUtil.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"

namespace {
bool refuse(std::string_view fileName, std::string_view why) {
  eng::Log::warning("LoadUtil: refused the resource path \"" + std::string(fileName) + "\": " + std::string(why));
  return false;
}

// An empty file gives an empty string, not none; none means that it could not be opened or read.
std::optional<std::string> readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}
}  // namespace

bool LoadUtil::IsSafePath(std::string_view fileName) {
  if (fileName.empty()) return refuse(fileName, "empty");
  if (fileName.front() == '/') return refuse(fileName, "absolute");
  if (fileName.find('\\') != std::string_view::npos) return refuse(fileName, "backslash");
  if (fileName.find(':') != std::string_view::npos) return refuse(fileName, "drive or scheme prefix");
  if (fileName.find('\0') != std::string_view::npos) return refuse(fileName, "NUL character");
  // Every segment must be a plain name: no "..", no ".", no empty segment ("a//b").
  std::size_t start = 0;
  // The <= matters for a trailing slash: in "ima/" (size 4) the second pass starts at 4 and finds
  // an empty segment, which is refused. For "ima/Gem1" start goes 0, 4, 9 and the loop ends.
  while (start <= fileName.size()) {
    const std::size_t end = std::min(fileName.find('/', start), fileName.size());
    const std::string_view part = fileName.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return refuse(fileName, "not a plain path inside the assets folder");
    start = end + 1;
  }
  return true;
}

namespace {
// The file of an already checked name, when it exists and really lies inside the folder.
std::optional<std::filesystem::path> existing(std::string_view fileName, std::string_view extension) {
  const std::filesystem::path file = eng::Resources::path(std::string(fileName) + std::string(extension));
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  // A link inside the folder may still point out of it: compare the real locations.
  const auto root = std::filesystem::weakly_canonical(eng::Resources::root(), ec);
  if (ec) return std::nullopt;
  const auto real = std::filesystem::weakly_canonical(file, ec);
  if (ec) return std::nullopt;
  const auto rel = real.lexically_relative(root);
  // With root /a/assets and a real file /a/other/x.png the relative path is ../other/x.png, so a
  // first element of ".." means outside. An empty result means that no relative path exists.
  if (rel.empty() || *rel.begin() == "..") {
    refuse(fileName, "leads out of the assets folder");
    return std::nullopt;
  }
  return file;
}
}  // namespace

std::optional<std::string> LoadUtil::IconPath(std::string_view imageName) {
  // IsSafePath accepts "a/b", so the slash needs its own test here. Whether the icon exists is not
  // checked.
  if (imageName.find('/') != std::string_view::npos) {
    refuse(imageName, "an icon name is a plain file name");
    return std::nullopt;
  }
  if (!IsSafePath(imageName)) return std::nullopt;
  return "ima/" + std::string(imageName);
}

std::optional<std::filesystem::path> LoadUtil::Resolve(std::string_view fileName, std::string_view extension) {
  if (!IsSafePath(fileName)) return std::nullopt;
  return existing(fileName, extension);
}

std::optional<std::string> LoadUtil::LoadJsonMetaText(std::string_view fileName) {
  // One check before the loop, so a refused name logs one line instead of one for each extension.
  if (!IsSafePath(fileName)) return std::nullopt;
  // The first existing file decides: if the .json exists but cannot be read, the result is none
  // and the .txt is not tried.
  for (const char* ext : {".json", ".txt"})
    if (auto file = existing(fileName, ext)) return readFile(*file);
  return std::nullopt;
}

template <> std::optional<eng::SpriteRef> LoadUtil::Load<eng::SpriteRef>(std::string_view fileName) {
  // Only the existence of the picture is tested; its content is not read here.
  if (!Resolve(fileName, ".png")) return std::nullopt;
  return eng::SpriteRef(std::string(fileName) + ".png");
}

template <> std::optional<std::string> LoadUtil::Load<std::string>(std::string_view fileName) {
  return LoadJsonMetaText(fileName);
}

template <> std::optional<nlohmann::json> LoadUtil::Load<nlohmann::json>(std::string_view fileName) {
  auto file = Resolve(fileName, ".json");
  if (!file) return std::nullopt;
  auto text = readFile(*file);
  if (!text) return std::nullopt;
  // The flags turn exceptions off and let comments in the document pass; a syntax error comes back
  // as a discarded value.
  auto doc = nlohmann::json::parse(*text, nullptr, false, true);
  if (doc.is_discarded()) {
    eng::Log::error("LoadUtil: " + eng::Resources::displayName(std::string(fileName) + ".json") + " is not valid JSON");
    return std::nullopt;
  }
  return doc;
}
