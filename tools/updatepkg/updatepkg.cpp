// Writes the updater's sample data, deterministically: an update package folder as the
// updater runs in it, and an installed game of an older version for it to update.
//
//   updatepkg <output folder> <fonts folder>             the standard set, and every
//                                                        hostile set in <output>/<switch>
//   updatepkg --<switch> <output folder> <fonts folder>  one hostile set in <output>
//
// The new version packs the generated "fancluburls.txt" of the data folder (the fonts
// folder); the older version has a stand-in.
// A set is <output>/sample (the 27 packed files, the nine readmes, the seven fonts and
// update.dat made by the updater's own packer), <output>/installed (the older files) and
// <output>/prefs/settings.cfg, whose "Location" names the installed folder and whose
// "Version" is the older version's. The hostile switches:
//   --truncated       update.dat shorter than its header
//   --negative-slot   a body of negative size
//   --oversized-slot  a body that runs past the end of update.dat
//   --data-file       the installed "data" folder replaced by a file
//   --data-link       the installed "data" folder a link to a folder beside the install
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/le_bytes.h"
#include "platform/settings.h"
#include "updater/install.h"
#include "updater/package.h"
#include "updater/texts.h"
#include "updater/qmio.h"

namespace fs = std::filesystem;

namespace {

const char* const kSwitches[] = {"truncated", "negative-slot", "oversized-slot", "data-file", "data-link"};
constexpr const char* kFanSites = "fancluburls.txt";
constexpr const char* kNewVersion = "3.89";

// The generated unofficial web sites, read once from the data folder.
std::string g_fan_sites;

// A file's contents for a version: small texts, a stand-in program for the programs,
// and one body larger than the installer's copy chunk.
std::string contents(int n, const char* version) {
  const UPDATE_FILE_ENTRY& e = update_file_table[n];
  if (e.program)
    return std::string("#!/bin/sh\necho '") + e.name + " " + version + " (a stand-in for the program)'\n";
  if (std::strcmp(e.name, kFanSites) == 0 && std::strcmp(version, kNewVersion) == 0) return g_fan_sites;
  std::string text = std::string("# ") + e.name + ", version " + version + "\n";
  if (std::strcmp(e.name, "language.ldb") == 0) {
    // Bytes of every value, in a fixed order.
    uint32_t x = 12345;
    for (int i = 0; i < 150000; ++i) {
      x = x * 1103515245u + 12345u;
      text += static_cast<char>(x >> 24);
    }
  } else {
    for (int line = 0; line < n + 2; ++line) text += "line " + std::to_string(line) + " of " + e.name + "\n";
  }
  return text;
}

bool read_file(const fs::path& path, std::string* bytes) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) bytes->append(chunk, n);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

bool write_file(const fs::path& path, const std::string& bytes, mode_t mode = 0644) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok && ::chmod(path.c_str(), mode) == 0;
}

bool fail(const std::string& what) {
  std::fprintf(stderr, "updatepkg: %s\n", what.c_str());
  return false;
}

bool write_sample(const fs::path& sample, const fs::path& fonts) {
  fs::create_directories(sample);
  for (int n = 0; n < UPDATE_FILE_COUNT; ++n) {
    if (is_readme_entry(n)) continue;
    if (!write_file(sample / update_file_table[n].name, contents(n, kNewVersion), update_file_table[n].program ? 0755 : 0644))
      return fail("cannot write " + (sample / update_file_table[n].name).string());
  }
  for (int l = 0; l < UPDATER_LANGUAGES; ++l) {
    const std::string text = std::string("Kickvale 00/01 update 3.89 (") + updater_language_code(l) +
                             ")\n\nWhat is new in this version, in this language.\n";
    if (!write_file(sample / updater_readme_file(l), text)) return fail("cannot write a readme");
  }
  for (const char* font : QMIO_FONT_FILES) {
    std::error_code ec;
    fs::copy_file(fonts / font, sample / font, fs::copy_options::overwrite_existing, ec);
    if (ec) return fail("cannot copy " + (fonts / font).string());
  }
  // The package is packed where its files are, by the updater's own packer.
  const fs::path here = fs::current_path();
  fs::current_path(sample);
  const bool packed = pack_update_file();
  fs::current_path(here);
  return packed || fail("cannot pack " + sample.string());
}

bool write_installed(const fs::path& installed, const fs::path& prefs) {
  for (int n = 0; n < UPDATE_FILE_COUNT; ++n) {
    // The older version has no editor: the update makes its folder.
    if (update_entry_folder(n) == UPDATE_MADE_FOLDER) continue;
    const fs::path folder = installed / update_entry_folder(n);
    fs::create_directories(folder);
    const mode_t mode = update_file_table[n].program ? 0755 : std::strcmp(update_file_table[n].name, "euro.cfg") == 0 ? 0600 : 0644;
    if (!write_file(folder / update_file_table[n].name, contents(n, "3.69"), mode))
      return fail("cannot write " + (folder / update_file_table[n].name).string());
  }
  fs::create_directories(prefs);
  ::setenv("KV3_PREFS", prefs.c_str(), 1);
  if (!write_setting("Location", fs::absolute(installed).c_str()) || !write_setting("Version", "Version 3.69 (ENG)"))
    return fail("cannot write " + (prefs / SETTINGS_FILE_NAME).string());
  return true;
}

bool patch_slot(const fs::path& package, int slot, int32_t value) {
  std::FILE* f = std::fopen(package.c_str(), "r+b");
  if (!f) return false;
  uint8_t b[4];
  write_le32(b, value);
  const bool ok = std::fseek(f, 4 * slot, SEEK_SET) == 0 && std::fwrite(b, 1, 4, f) == 4;
  return std::fclose(f) == 0 && ok;
}

bool make_hostile(const std::string& which, const fs::path& out) {
  const fs::path package = out / "sample" / UPDATE_PACKAGE_NAME;
  std::error_code ec;
  if (which == "truncated") {
    fs::resize_file(package, UPDATE_HEADER_SIZE - 16, ec);
  } else if (which == "negative-slot") {
    if (!patch_slot(package, 3, -5)) return fail("cannot patch " + package.string());
  } else if (which == "oversized-slot") {
    // The last body claims one byte more than the file holds.
    const auto size = static_cast<long long>(fs::file_size(package, ec));
    long long bodies = 0;
    for (int n = 0; n < UPDATE_FILE_COUNT; ++n)
      if (!is_readme_entry(n)) bodies += static_cast<long long>(contents(n, kNewVersion).size());
    const long long last = static_cast<long long>(contents(UPDATE_FILE_COUNT - 1, kNewVersion).size());
    if (!patch_slot(package, UPDATE_FILE_COUNT - 1, static_cast<int32_t>(last + size - UPDATE_HEADER_SIZE - bodies + 1)))
      return fail("cannot patch " + package.string());
  } else if (which == "data-file") {
    fs::remove_all(out / "installed" / "data", ec);
    if (!write_file(out / "installed" / "data", "not a folder\n")) return fail("cannot write the data file");
  } else if (which == "data-link") {
    fs::rename(out / "installed" / "data", out / "outside", ec);
    if (!ec) fs::create_directory_symlink("../outside", out / "installed" / "data", ec);
  }
  return !ec || fail(which + ": " + ec.message());
}

bool write_set(const fs::path& out, const fs::path& fonts, const std::string& hostile) {
  std::error_code ec;
  for (const char* part : {"sample", "installed", "prefs", "outside"}) fs::remove_all(out / part, ec);
  if (!write_sample(out / "sample", fonts) || !write_installed(out / "installed", out / "prefs")) return false;
  return hostile.empty() || make_hostile(hostile, out);
}

}  // namespace

int main(int argc, char** argv) {
  std::string hostile;
  int first = 1;
  if (argc > 1 && std::strncmp(argv[1], "--", 2) == 0) {
    hostile = argv[1] + 2;
    bool known = false;
    for (const char* s : kSwitches) known = known || hostile == s;
    if (!known) {
      std::fprintf(stderr, "updatepkg: unknown switch %s\n", argv[1]);
      return 2;
    }
    first = 2;
  }
  if (argc - first != 2) {
    std::fprintf(stderr, "usage: updatepkg [--<switch>] <output folder> <fonts folder>\n");
    return 2;
  }
  const fs::path out = fs::absolute(argv[first]);
  const fs::path fonts = fs::absolute(argv[first + 1]);
  if (!read_file(fonts / kFanSites, &g_fan_sites)) {
    std::fprintf(stderr, "updatepkg: cannot read %s\n", (fonts / kFanSites).c_str());
    return 1;
  }
  if (!hostile.empty()) return write_set(out, fonts, hostile) ? 0 : 1;
  if (!write_set(out, fonts, "")) return 1;
  for (const char* s : kSwitches)
    if (!write_set(out / s, fonts, s)) return 1;
  return 0;
}
