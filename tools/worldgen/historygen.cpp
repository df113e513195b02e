// Writes the written histories of a made world: five ".his" articles in our own words, one
// per category (England, Manchester United, the English cup, the English top division and
// one of the club's players), each named as the game looks its subject up. The pictures
// they name are picgen's. The same world gives the same files.
//
//   historygen <world folder> <history folder> [<damaged folder>]
//
// The damaged folder receives the same articles and some the check and the reader refuse:
// one without a category, one whose club and one whose competition the world lacks, and
// one whose pictures name other folders.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "club/written_history.h"
#include "database/database.h"
#include "database/db_files.h"
#include "database/index_globals.h"
#include "platform/failure.h"
#include "tools/worldgen/history_pictures.h"

namespace fs = std::filesystem;

namespace {

// A finished article held as plain strings. It owns copies of the names put into it, so it
// outlives the world database they were read from.
struct ARTICLE {
  std::string subject;  // the file's name without ".his"
  std::string text;
};

// Ends in one line break and no blank line, so the paragraph added next starts on the line right
// under the picture's tag.
std::string pic(const char* name) { return std::string("{pic: ") + name + "}\n"; }
// The leading line break sets the heading off from what stands before it. section("Career") +
// pic(HISTORY_PICTURE_MISSING) gives an empty line, then "{section: Career}", then "{pic:
// hist_lost.rgn}", each on its own line.
std::string section(const char* title) { return std::string("\n{section: ") + title + "}\n"; }
// The two tags every well-formed article opens with, title first. An article that must lack its
// category cannot be built with this and spells out its own opening.
std::string head(const std::string& title, const char* category) {
  return "{title: " + title + "}\n{cat: " + category + "}\n";
}

// The name given serves three times: in the title, in the text and, unchanged, as the subject that
// becomes the file's name. main passes the long name of the national team here, not a name taken
// from the nation's own record.
ARTICLE nation_article(const std::string& nation) {
  std::string t = head(nation + ": A Footballing Nation", "NATION");
  t += section("Beginnings") + pic(HISTORY_PICTURE_FLAG);
  // The line breaks inside the strings are part of the article. Only this first line varies in
  // length, with the name; an empty line (two breaks) ends a paragraph.
  t += "Football in " + nation +
       " grew out of the games played on school fields and village greens, where every parish\n"
       "kept rules of its own. The first clubs met in the back rooms of inns to agree on one set\n"
       "of laws, and the matches that followed drew crowds that no one had expected.\n\n";
  t += "Within a generation the game had spread to the mill towns and the ports. Works teams\n"
       "and church sides joined leagues of their own, and the best of them soon paid their players.\n\n";
  t += section("The National Side") + pic(HISTORY_PICTURE_TROPHY);
  t += "The national side played its first match against a team of neighbours on a wet\n"
       "afternoon, and the reports of the day praised its running more than its passing.\n\n";
  t += "Tournaments abroad came later. The side learnt, sometimes painfully, that the game\n"
       "it had exported had been improved upon elsewhere, and the lessons changed how its\n"
       "coaches trained the next players to come through.\n\n";
  t += section("The Game Today");
  t += "Today the game reaches every town of " + nation +
       ", from the great grounds of the top division to the\n"
       "public parks where the Sunday leagues play before a handful of friends.\n";
  return {nation, t};
}

// The longest article, and the one with the widest mix of pictures: the ground twice, the trophy
// once and the one that is never drawn.
ARTICLE club_article(const std::string& club) {
  std::string t = head(club + ": The Story of the Club", "CLUB");
  t += section("Early Years") + pic(HISTORY_PICTURE_GROUND);
  t += "The club began as the team of a railway works, its players changing in a carriage\n"
       "shed and crossing the tracks to a field that flooded every winter. Its first shirts\n"
       "were borrowed, and its first ball was bought with a collection taken at the gate.\n\n";
  t += "Money was always short in those years. More than once the club came close to folding,\n"
       "and more than once a supporter's loan or a benefit match kept it going until the\n"
       "next season. The players worked a full shift before they trained in the evenings.\n\n";
  t += "The move to a proper ground changed everything. A covered stand, a pitch that drained\n"
       "and a railway station close by brought crowds large enough to pay for professional\n"
       "players, and the club joined the league within two seasons of the move.\n\n";
  // This picture stands between two paragraphs of a section, where the others follow a section's
  // heading directly, so the articles cover both placements.
  t += pic(HISTORY_PICTURE_TROPHY);
  t += "The first cup run followed soon after. Few outside the town gave the side a chance,\n"
       "yet it beat three clubs from the division above on the way to the final, and the\n"
       "whole town turned out to meet the train that brought the team home.\n\n";
  t += "That run set the pattern for what was to come: a club that played the game quickly,\n"
       "trusted young players and saved its best for the great occasions.\n\n";
  t += section("The Ground") + pic(HISTORY_PICTURE_GROUND);
  t += "The ground has been rebuilt more than once. Each new stand was paid for by the\n"
       "supporters who filled it, and the oldest part of the terrace is still known by the\n"
       "name of the groundsman who laid its first steps.\n\n";
  // Names the picture that has no file on purpose, so that a good article also takes the reader
  // through its default picture.
  t += section("Honours") + pic(HISTORY_PICTURE_MISSING);
  t += "The club's honours fill a cabinet in the boardroom: league titles, cups and the\n"
       "medals of the players who won them, each given back to the club by their families.\n";
  return {club, t};
}

// Cups carry the category COMP and leagues LEAGUE, although main takes both subjects from the same
// kind of competition record; the category has to be chosen here, by the function called.
ARTICLE cup_article(const std::string& cup) {
  std::string t = head(cup + ": A Knock-out History", "COMP");
  t += section("The First Ties") + pic(HISTORY_PICTURE_TROPHY);
  t += "The " + cup +
       " is the oldest knock-out competition in the land. Its first entrants were a\n"
       "mixture of school old boys, army teams and works sides, and the early rounds were\n"
       "drawn so that no club had to travel too far from home.\n\n";
  t += "The trophy itself was made by a local silversmith. It has been stolen once, dropped\n"
       "twice and mended three times, and the winners still drink from it in the dressing room.\n\n";
  t += section("Giant Killers");
  t += "Every season the small clubs of the early rounds dream of a tie against one of the\n"
       "great names. Now and then one of them wins, and the result is remembered in its\n"
       "town for as long as anyone who was there is alive to tell it.\n";
  return {cup, t};
}

ARTICLE league_article(const std::string& league) {
  std::string t = head(league + ": The Top Flight", "LEAGUE");
  t += section("Formation") + pic(HISTORY_PICTURE_GROUND);
  t += "The " + league +
       " was formed when the leading clubs agreed that a fixed list of matches, home\n"
       "and away, would bring steadier crowds than friendlies arranged from week to week.\n"
       "Two points for a win and one for a draw settled the table for many years.\n\n";
  t += section("Champions") + pic(HISTORY_PICTURE_TROPHY);
  t += "Some champions have dominated for a decade, others have won a single title and\n"
       "faded. The most remarkable seasons were those decided on the last afternoon, with\n"
       "the crowds at two grounds listening for the news from the other.\n";
  return {league, t};
}

// Takes the subject apart from the displayed name: subject names the file in the form
// history_person_name gives, while who is the "first second" name used in the title and the text.
ARTICLE player_article(const std::string& subject, const std::string& who, const std::string& club) {
  std::string t = head(who + ": A Career", "PLAYER");
  t += section("Career") + pic(HISTORY_PICTURE_MISSING);
  t += who + " joined " + club +
       " as a schoolboy and cleaned the senior players' boots before he\n"
       "played a game for the first team. He made his debut at seventeen, coming on for\n"
       "the last twenty minutes, and kept his place for the rest of the season.\n\n";
  t += "Team-mates remember him as the first to arrive for training and the last to leave.\n"
       "Supporters remember the goals, above all the late ones that turned a draw into a win.\n";
  return {subject, t};
}

bool write_article(const fs::path& folder, const ARTICLE& a) {
  const fs::path path = folder / (a.subject + ".his");
  // Binary mode keeps each line break the single byte it is in the text on every platform, so the
  // file's size equals a.text.size().
  FILE* out = std::fopen(path.string().c_str(), "wb");
  // A file that did not open makes ok false before fwrite is reached, so one flag covers both a
  // failed open and a short write.
  const bool ok = out && std::fwrite(a.text.data(), 1, a.text.size(), out) == a.text.size();
  // Buffered bytes may reach the disk only at the close, so a failing close counts as a failed
  // write even when fwrite took everything.
  if (out && std::fclose(out) != 0) return false;
  if (!ok) std::fprintf(stderr, "historygen: cannot write %s\n", path.string().c_str());
  return ok;
}

// The first of the club's people who plays and has both names.
const STAFF* first_player_of(const CLUB* club) {
  // The club is tested in the loop's condition, so a null club gives no pass and the result is
  // nullptr; main can therefore call this before it checks its lookups. Staff are taken in
  // database order, which makes the choice the same for the same world.
  for (int32_t i = 0; club && i < db_staff_count; ++i) {
    const STAFF* s = &db_staff[i];
    const NAME_RECORD* first = first_name_of(s);
    const NAME_RECORD* second = second_name_of(s);
    // Both name records must exist and hold text, because main later reads them through the
    // returned pointer without testing again. The pointer leads into db_staff and is good only
    // until the world is freed.
    if (s->club == club->id && s->player_data >= 0 && first && first->text[0] && second && second->text[0]) return s;
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: historygen <world folder> <history folder> [<damaged folder>]\n");
    return 2;
  }
  // Set before the load, so that it is already in force for whatever the load reports.
  set_message_box_sink(MessageBoxSink::log);
  if (!load_database(argv[1], 0)) {
    std::fprintf(stderr, "historygen: cannot load the world in %s: %s\n", argv[1], database_load_error());
    return 1;
  }
  const CLUB* nation = nation_national_team(nation_at(idx::ENGLAND));
  const CLUB* club = club_at(idx::MANCHESTER_UNITED);
  const COMP_RECORD* cup = comp_at(idx::ENGLISH_FA_CUP);
  const COMP_RECORD* league = comp_at(idx::ENGLISH_PREMIER_DIVISION);
  // Only the damaged set uses this cup, yet it is looked up and required in every run, so a world
  // either suits both sets or is refused before any file is touched.
  const COMP_RECORD* other_cup = comp_at(idx::ENGLISH_LEAGUE_CUP);
  const STAFF* player = first_player_of(club);
  if (!nation || !club || !cup || !league || !other_cup || !player) {
    std::fprintf(stderr, "historygen: the world lacks a subject of the articles\n");
    free_world_database();
    return 1;
  }
  // Copies the names out of the database. Neither pointer can be null here, since first_player_of
  // returns only people with both names.
  const std::string who = std::string(first_name_of(player)->text) + " " + second_name_of(player)->text;
  const std::vector<ARTICLE> articles = {
      nation_article(nation->long_name),
      club_article(club->long_name),
      cup_article(cup->name),
      league_article(league->name),
      player_article(history_person_name(player), who, club->long_name),
  };
  // Starts from the five good articles, so the damaged folder shows the refused ones beside others
  // that should still be listed.
  std::vector<ARTICLE> damaged = articles;
  // Written out by hand because head() would add the category line whose absence is the point.
  damaged.push_back({"No Category", "{title: An Article Without a Category}\n{section: Text}\nIt names no category.\n"});
  damaged.push_back({"Nowhere Athletic", head("Nowhere Athletic: A Club of No World", "CLUB") + section("Text") +
                                             "The world holds no such club.\n"});
  damaged.push_back({"The Lost Trophy", head("The Lost Trophy", "COMP") + section("Text") +
                                            "The world holds no such competition.\n"});
  // The subject is a real cup and the category fits it, so only the pictures are wrong: one path
  // climbs out of the history folder with "../", the other goes down into "old/". A std::string
  // stands leftmost in the sum, which is what lets the plain character constants be joined with +.
  damaged.push_back({other_cup->name, head(std::string(other_cup->name) + ": Pictures From Elsewhere", "COMP") +
                                          section("Elsewhere") + "{pic: ../data/pitch.rgn}\nA picture of the data folder.\n\n" +
                                          "{pic: old/" + HISTORY_PICTURE_TROPHY + "}\nA picture of a folder below.\n"});
  // The last use of nation, club, the competitions and player is above; from here on only the
  // strings owned by the two lists are read.
  free_world_database();

  int status = 0;
  // Brings one folder in line with one list. status is captured by reference, so a failed article
  // in either folder makes the exit code 1 while the remaining articles are still written.
  const auto write_all = [&status](const char* folder, const std::vector<ARTICLE>& list) {
    // With an error code these calls report instead of throwing. If the folder cannot be made, the
    // listing comes out empty and write_article then reports each file it cannot open.
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The folder is ours: an article of an earlier world (a player since renamed) goes, so
    // that a rebuilt world's game lists only its own.
    std::vector<fs::path> stale;
    for (const fs::directory_entry& f : fs::directory_iterator(folder, ec)) {
      // Only regular files ending in ".his" are candidates for removal, so the ".rgn" pictures
      // kept beside the articles stay.
      if (!f.is_regular_file(ec) || f.path().extension() != ".his") continue;
      bool current = false;
      for (const ARTICLE& a : list) current = current || f.path().filename() == a.subject + ".his";
      // Collected now and removed after the walk, because deleting entries while a directory
      // iterator runs over them leaves open what it still visits.
      if (!current) stale.push_back(f.path());
    }
    for (const fs::path& f : stale)
      if (!fs::remove(f, ec)) std::fprintf(stderr, "historygen: cannot remove %s\n", f.string().c_str());
    for (const ARTICLE& a : list)
      if (!write_article(folder, a)) status = 1;
  };
  write_all(argv[2], articles);
  if (argc == 4) write_all(argv[3], damaged);
  return status;
}
