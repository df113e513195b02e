// Nationality, continent and region words by language and form.
#include "database/nationality_words.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "database/reputation.h"
#include "small_world.h"

// Checks that nationality, continent and region words fit a language and a grammar code, and that
// a record's own text is used where there is no word. The language is not an argument: tests set
// the global current_language and the next call reads it, so it must be assigned before a word is
// asked for. One fixture checks single rules on a few nations; the other gives every nation global
// its own record and runs over the whole nation list.
class Words : public SmallWorld {
 protected:
  // The 50 bytes are the smallest size nationality_word takes; MissingArguments sees 49 refused.
  // The return value goes out through result, so that a test can check the text and the outcome of
  // the same call.
  std::string word(int nation, int code, int* result = nullptr) {
    char text[50];
    const int r = nationality_word(&db_nations[nation], text, sizeof text, code);
    if (result) *result = r;
    return text;
  }
};

TEST_F(Words, NationalityByForm) {
  // A literal is split after an escape such as \xF1 when the next letter is a to f, because a hex
  // escape takes in every hex digit that follows it. Before an o, as in the masculine form, no
  // split is needed.
  struct Case {
    int language, nation, code;
    const char* expected;
  } cases[] = {
      {LANGUAGE_PORTUGUESE, 0, 1, "Inglesa"},  {LANGUAGE_PORTUGUESE, 0, 2, "Ingleses"},
      {LANGUAGE_PORTUGUESE, 0, 14, "Inglesas"}, {LANGUAGE_PORTUGUESE, 0, 12, "Ingl\xEAs"},
      {LANGUAGE_ITALIAN, 3, 13, "Tedeschi"},   {LANGUAGE_ITALIAN, 3, 2, "Tedesche"},
      {LANGUAGE_SPANISH, 7, 1, "Brasile\xF1" "a"}, {LANGUAGE_SPANISH, 7, 12, "Brasile\xF1o"}, {LANGUAGE_SPANISH, 7, 20, "Brasile\xF1" "as"},
      {LANGUAGE_SWEDISH, 0, 12, "Engelsman"},  {LANGUAGE_SWEDISH, 0, 13, "Engelsman"},
      {LANGUAGE_SWEDISH, 0, 9, "England"},     {LANGUAGE_FRENCH, 0, 12, "England"},
      {LANGUAGE_GERMAN, 3, 13, "Germany"},     {LANGUAGE_ITALIAN, 3, 0, "Germany"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    current_language = c.language;
    int r = 0;
    // Falling back can count as success: French with code 12 gives the record's own "England" and
    // still returns 1.
    EXPECT_EQ(word(c.nation, c.code, &r), c.expected);
    EXPECT_EQ(r, 1);
  }
}

TEST_F(Words, NationWithoutAWordIsReported) {
  // Record 1 is named Wales, but this global makes it count as Antigua & Barbuda: a row is found
  // through the globals, not through the name in the record.
  idx::ANTIGUA___BARBUDA = 1;
  idx::ENGLAND = 0;
  idx::WALES = -1;  // Wales has no row while its global is missing
  current_language = LANGUAGE_PORTUGUESE;
  int r = 0;
  EXPECT_EQ(word(1, 12, &r), "Wales");  // Portuguese has no row for Antigua: own text
  EXPECT_EQ(r, 1);
  current_language = LANGUAGE_ITALIAN;
  EXPECT_EQ(word(1, 12, &r), "di Antigua & Barbuda");
  EXPECT_EQ(r, 1);
  // Now neither global points at record 1, so no row belongs to it. The text is still filled with
  // its own "Wales", but the result drops to 0, where the Portuguese call above returned 1 with
  // the same text.
  idx::ANTIGUA___BARBUDA = -1;
  EXPECT_EQ(word(1, 12, &r), "Wales");
  EXPECT_EQ(r, 0);
  current_language = LANGUAGE_SPANISH;
  EXPECT_EQ(word(1, 12, &r), "Wales");
  EXPECT_EQ(r, 0);
}

TEST_F(Words, MissingArguments) {
  // Starting from "x" shows that a call without a nation empties the buffer instead of leaving old
  // text in it.
  char text[50] = "x";
  EXPECT_EQ(nationality_word(nullptr, text, sizeof text, 1), 0);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(nationality_word(&db_nations[0], text, 49, 1), 0);
  char region[100] = "x";
  // Region numbers 0 and 15 are both refused. The size limit is also larger than for
  // nationalities: 99 bytes are too few here, 100 are enough.
  EXPECT_EQ(region_name(0, region, sizeof region, 1), 0);
  EXPECT_STREQ(region, "");
  EXPECT_EQ(region_name(15, region, sizeof region, 1), 0);
  EXPECT_EQ(region_name(1, region, 99, 1), 0);
}

TEST_F(Words, ContinentsAndRegions) {
  CONTINENT& europe = db_continents[0];
  copy_field(europe.adjective, sizeof europe.adjective, "European");
  char text[100];
  current_language = LANGUAGE_ITALIAN;
  continent_adjective(&europe, text, sizeof text, 20);
  EXPECT_STREQ(text, "Europee");
  // One code can stand for different forms: 9 gives the plural "Europei" in Italian but the
  // singular "Europea" in Spanish below.
  continent_adjective(&europe, text, sizeof text, 9);
  EXPECT_STREQ(text, "Europei");
  region_name(11, text, sizeof text, 1);
  EXPECT_STREQ(text, "Scandinava");
  current_language = LANGUAGE_SPANISH;
  continent_adjective(&europe, text, sizeof text, 20);
  EXPECT_STREQ(text, "Europeas");
  continent_adjective(&europe, text, sizeof text, 9);
  EXPECT_STREQ(text, "Europea");
  current_language = LANGUAGE_ENGLISH;
  continent_adjective(&europe, text, sizeof text, 20);
  EXPECT_STREQ(text, "European");
  // Code -1 asks for the region's noun, while code 1 asks for the adjective made from it.
  region_name(11, text, sizeof text, -1);
  EXPECT_STREQ(text, "Scandinavia");
  region_name(11, text, sizeof text, 1);
  EXPECT_STREQ(text, "Scandinavian");
  region_name(3, text, sizeof text, 1);
  EXPECT_STREQ(text, "Caribbean");
  current_language = LANGUAGE_PORTUGUESE;
  // The class depends on the region and on the language: region 1 is class 4 in Portuguese but
  // class 0 in German.
  EXPECT_EQ(region_name_class(1), 4);
  EXPECT_EQ(region_name_class(3), 3);
  EXPECT_EQ(region_name_class(14), 0);
  EXPECT_EQ(region_name_class(10), 1);
  current_language = LANGUAGE_GERMAN;
  EXPECT_EQ(region_name_class(1), 0);
}

TEST(GrammarForms, ByLanguage) {
  // The form is a position in a language's own list of forms, so the same class can land in
  // different places: class 1 is form 2 in language 4 but form 1 in language 9. The value 255 is
  // expected where the pair has no form, as for class 0 in language 5.
  struct Case {
    int cls, language, form;
  } cases[] = {{12, 3, 1}, {11, 3, 0}, {20, 5, 4}, {1, 4, 2}, {1, 9, 1}, {36, 4, 255}, {0, 5, 255}, {7, 2, 255},
               {2, 4, 3}, {9, 4, 1}, {14, 9, 3}, {12, 9, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls * 100 + c.language);
    EXPECT_EQ(grammar_form_index(c.cls, c.language), c.form);
  }
}

// Every well-known nation, each global naming the record of its place in the key list, and
// every record's own text "-".
class AllNations : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clearing the globals first keeps an index left by an earlier test from matching one of the
    // new records.
    reset_index_globals();
    const std::span<const IndexKey> keys = index_keys(IndexKind::nation);
    count = static_cast<int>(keys.size());
    allocate_table(db_nations, count);
    db_nation_count = count;
    for (int i = 0; i < count; ++i) {
      db_nations[i].id = i;
      // The dash is a marker: a result of "-" tells the tests that the record's own text was used
      // and no row was found.
      copy_field(db_nations[i].nationality, sizeof db_nations[i].nationality, "-");
      *keys[i].global = i;
    }
  }
  // The globals and current_language outlive the fixture. Left as they are, they would make a
  // later test match its records against indexes of a table that is gone.
  void TearDown() override {
    free_world_database();
    reset_index_globals();
    current_language = LANGUAGE_ENGLISH;
  }
  std::string word(int32_t nation, int code, int* result = nullptr) {
    char text[NATIONALITY_WORD_MIN];
    const int r = nationality_word(nation_at(nation), text, sizeof text, code);
    if (result) *result = r;
    return text;
  }
  int count = 0;
};

TEST_F(AllNations, EveryNationHasItsRowInEveryLanguage) {
  // The row counts below hold for a list of exactly this length. 204 less 154 leaves 50 nations
  // without a Portuguese row; 204 less 202 leaves just the two listed for Italian and Spanish.
  ASSERT_EQ(count, 204);
  struct Case {
    int language, rows;
    // These are copies of the globals' values, which works because SetUp has filled the globals
    // before the test body runs.
    std::vector<int32_t> without;  // a sample of the nations that keep their own text
  } cases[] = {
      {LANGUAGE_PORTUGUESE, 154, {idx::ANTIGUA___BARBUDA, idx::EAST_GERMANY, idx::WEST_GERMANY, idx::SRI_LANKA, idx::ZIMBABWE, idx::NEW_CALEDONIA}},
      {LANGUAGE_ITALIAN, 202, {idx::AMERICAN_SAMOA, idx::NEW_CALEDONIA}},
      {LANGUAGE_SPANISH, 202, {idx::AMERICAN_SAMOA, idx::NEW_CALEDONIA}},
      {LANGUAGE_SWEDISH, 128, {idx::AFGHANISTAN, idx::MEXICO, idx::URUGUAY, idx::SOVIET_UNION, idx::ZAIRE, idx::CYPRUS}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    current_language = c.language;
    int rows = 0;
    for (int32_t n = 0; n < count; ++n) {
      const bool has = word(n, 12) != "-";
      rows += has;
      // Swedish stays out of the loop over the forms because code 9 gives the own text even for a
      // nation that has a row.
      if (!has || c.language == LANGUAGE_SWEDISH) continue;
      for (int code = 1; code <= 35; ++code) {  // every form is a word, never the table's notation
        int r = 0;
        const std::string w = word(n, code, &r);
        EXPECT_EQ(r, 1);
        EXPECT_TRUE(!w.empty() && w != "-" && w.find('/') == std::string::npos && w[0] != '=')
            << index_keys(IndexKind::nation)[n].key << " code " << code << ": " << w;
      }
    }
    EXPECT_EQ(rows, c.rows);
    for (int32_t n : c.without) EXPECT_EQ(word(n, 12), "-") << index_keys(IndexKind::nation)[n].key;
  }
}

TEST_F(AllNations, RowsByLanguageAndForm) {
  // Codes: 12 m.sg in all three; Portuguese 1 f.sg, 2 m.pl, 14 f.pl; Italian 13 m.pl,
  // 1 f.sg, 2 f.pl; Spanish 1 f.sg, 2 m.pl, 20 f.pl.
  struct Case {
    int language;
    int32_t* nation;
    const char* forms[4];
  } cases[] = {
      {LANGUAGE_PORTUGUESE, &idx::GERMANY, {"Alem\xE3o", "Alem\xE3", "Alem\xE3" "es", "Alem\xE3s"}},
      {LANGUAGE_PORTUGUESE, &idx::ETHIOPIA, {"Et\xEDope", "Et\xEDope", "Et\xEDopes", "Et\xEDopes"}},
      {LANGUAGE_ITALIAN, &idx::GERMANY, {"Tedesco", "Tedeschi", "Tedesco", "Tedesche"}},
      {LANGUAGE_ITALIAN, &idx::EAST_GERMANY, {"Tedesco dell'Est", "Tedesco dell'Est", "Tedesco dell'Est", "Tedesco dell'Est"}},
      {LANGUAGE_SPANISH, &idx::EAST_GERMANY, {"Alem\xE1n Oriental", "Alemana Oriental", "Alemanes Orientales", "Alemanas Orientales"}},
      {LANGUAGE_SPANISH, &idx::ANTIGUA___BARBUDA, {"De Antigua y Barbuda", "De Antigua y Barbuda", "De Antigua y Barbuda", "De Antigua y Barbuda"}},
      {LANGUAGE_PORTUGUESE, &idx::ALBANIA, {"Alban\xEAs", "Albanesa", "Albaneses", "Albanesas"}},
      {LANGUAGE_PORTUGUESE, &idx::LATVIA, {"Let\xE3o", "Let\xE3", "Let\xF5" "es", "Let\xE3s"}},
      {LANGUAGE_PORTUGUESE, &idx::CROATIA, {"Croata", "Croata", "Croatas", "Croatas"}},
      {LANGUAGE_PORTUGUESE, &idx::KAZAKHSTAN, {"Cazaque", "Cazaque", "Cazaques", "Cazaques"}},
      {LANGUAGE_PORTUGUESE, &idx::SOUTH_KOREA, {"Sul-Coreano", "Sul-Coreana", "Sul-Coreanos", "Sul-Coreanas"}},
      {LANGUAGE_ITALIAN, &idx::CZECH_REPUBLIC, {"Ceco", "Cechi", "Ceca", "Ceche"}},
      {LANGUAGE_ITALIAN, &idx::LIBYA, {"Libico", "Libici", "Libica", "Libiche"}},
      {LANGUAGE_ITALIAN, &idx::VIETNAM, {"Vietnamita", "Vietnamiti", "Vietnamita", "Vietnamite"}},
      {LANGUAGE_ITALIAN, &idx::HUNGARY, {"Ungherese", "Ungheresi", "Ungherese", "Ungheresi"}},
      {LANGUAGE_ITALIAN, &idx::THE_BAHAMAS, {"delle Bahamas", "delle Bahamas", "delle Bahamas", "delle Bahamas"}},
      {LANGUAGE_ITALIAN, &idx::MADAGASCAR, {"Malgascio", "Malgasci", "Malgascia", "Malgasce"}},
      {LANGUAGE_SPANISH, &idx::MOROCCO, {"Marroqu\xED", "Marroqu\xED", "Marroqu\xED" "es", "Marroqu\xED" "es"}},
      {LANGUAGE_SPANISH, &idx::LATVIA, {"Let\xF3n", "Letona", "Letones", "Letonas"}},
      {LANGUAGE_SPANISH, &idx::CANADA, {"Canadiense", "Canadiense", "Canadienses", "Canadienses"}},
      {LANGUAGE_SPANISH, &idx::BELIZE, {"de Belice", "de Belice", "de Belice", "de Belice"}},
      {LANGUAGE_SPANISH, &idx::WEST_GERMANY, {"Alem\xE1n Occidental", "Alemana Occidental", "Alemanes Occidentales", "Alemanas Occidentales"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.forms[0]);
    current_language = c.language;
    // Each row gives the codes in the order of forms. Italian has the masculine plural second, so
    // for the Czech Republic f = 1 asks for code 13 and expects "Cechi"; the other two rows have
    // the feminine singular there.
    const int codes[3][4] = {{12, 1, 2, 14}, {12, 13, 1, 2}, {12, 1, 2, 20}};
    // Any language other than Portuguese and Italian takes the Spanish row, so a case in a fourth
    // language needs its own row and its own branch here.
    const int* code = codes[c.language == LANGUAGE_PORTUGUESE ? 0 : c.language == LANGUAGE_ITALIAN ? 1 : 2];
    for (int f = 0; f < 4; ++f) EXPECT_EQ(word(*c.nation, code[f]), c.forms[f]) << "form " << f;
  }
  current_language = LANGUAGE_SWEDISH;
  const std::pair<int32_t*, const char*> swedish[] = {
      {&idx::BELARUS, "Vitryss"}, {&idx::NEW_ZEALAND, "Nyzeel\xE4ndare"}, {&idx::ROMANIA, "Rum\xE4n"}, {&idx::CZECH_REPUBLIC, "Tjeck"}};
  for (const auto& [nation, w] : swedish) {
    EXPECT_EQ(word(*nation, 13), w);
    EXPECT_EQ(word(*nation, 9), "-");  // form 0: the own text
  }
}
