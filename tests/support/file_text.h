// A file's bytes read whole ("" when it cannot be read), and written whole.
#pragma once
#include <fstream>
#include <sstream>
#include <string>

inline std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void write_text(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}
