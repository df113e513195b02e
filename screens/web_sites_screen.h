// Web Sites: the developer's and the publisher's addresses, then the unofficial sites that
// "fancluburls.txt" of the data folder lists. Only shown: nothing is ever opened.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

constexpr const char* FAN_SITES_FILE = "fancluburls.txt";
constexpr std::size_t FAN_SITE_ADDRESS_MOST = 255;  // characters kept of one address
constexpr long FAN_SITES_READ_MOST = 64 * 1024;     // bytes read of the file

// The addresses of the file's entries, in file order, each without its "http://" prefix
// (found in any case, anywhere on a line), at most `most` of them. An address ends at the
// first blank or control character; the rest of its line is passed over.
std::vector<std::string> read_fan_site_addresses(std::FILE* file, std::size_t most);
// The same of the file at the system path; none when it does not open.
std::vector<std::string> read_fan_site_addresses(const char* path, std::size_t most);

// Slots: 0 the list's first visible row, 1 the list's area.
int open_web_sites_screen();
void draw_web_sites_screen();
