// traininggen TRAINING_FOLDER [FIXTURE_FOLDER]
// Writes the sample training schedules (".tsh") into the training folder with the game's
// own schedule writer: one for each type 1..6 with its default weights and name, one with
// weights of its own and one with a retraining target. Given a fixture folder, also the
// damaged files the loader must refuse. The same files on every run.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "tactics/training_schedule.h"

namespace {

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "traininggen: %s\n", what.c_str());
  std::exit(1);
}

void save(TRAINING_SCHEDULE& s, const std::string& folder, const char* name) {
  const std::string path = folder + "/" + name + ".tsh";
  if (!s.save_to_file(path.c_str())) fail("cannot write " + path);
}

TRAINING_SCHEDULE typed(int type) {
  TRAINING_SCHEDULE s;
  s.init(0, static_cast<uint8_t>(type));
  s.set_name_from_type();
  return s;
}

std::vector<uint8_t> read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_all(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) fail("cannot write " + path);
}

void write_fixtures(const std::string& folder, const std::string& good) {
  const std::vector<uint8_t> bytes = read_all(good);
  if (bytes.size() != TSH_FILE_SIZE) fail("unexpected sample size");
  std::vector<uint8_t> b = bytes;
  b[4] = 2;
  write_all(folder + "/version2.tsh", b);
  write_all(folder + "/short.tsh", std::vector<uint8_t>(bytes.begin(), bytes.end() - 1));
  b = bytes;
  b[0] ^= 0x5A;
  write_all(folder + "/wrong_magic.tsh", b);
  b = bytes;
  std::memset(b.data() + 5, 'f', SCHEDULE_FILE_NAME_SIZE);
  write_all(folder + "/unterminated.tsh", b);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) fail("usage: traininggen TRAINING_FOLDER [FIXTURE_FOLDER]");
  set_message_box_sink(MessageBoxSink::log);
  const std::string folder = argv[1];
  std::filesystem::create_directories(folder);
  const char* const names[] = {"general", "fitness", "shooting", "skill", "tactics", "gk"};
  for (int type = 1; type <= 6; ++type) {
    TRAINING_SCHEDULE s = typed(type);
    save(s, folder, names[type - 1]);
  }
  TRAINING_SCHEDULE custom = typed(SCHEDULE_NO_TRAINING);
  custom.type = SCHEDULE_NAMED;
  std::strcpy(custom.name, "Keepers Run");
  custom.set_weight(TRAINING_FITNESS, 50);
  custom.set_weight(TRAINING_GOALKEEPING, 25);
  save(custom, folder, "custom");
  TRAINING_SCHEDULE retrain = typed(SCHEDULE_GENERAL);
  retrain.set_role_target(0x20);   // attacking midfield
  retrain.set_side_target(0x80);   // left
  save(retrain, folder, "retrain_aml");
  if (argc > 2) {
    std::filesystem::create_directories(argv[2]);
    write_fixtures(argv[2], folder + "/general.tsh");
  }
  return 0;
}
