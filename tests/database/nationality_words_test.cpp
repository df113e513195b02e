// Nationality, continent and region words by language and form.
#include "database/nationality_words.h"

#include <string>

#include "database/reputation.h"
#include "small_world.h"

class Words : public SmallWorld {
 protected:
  std::string word(int nation, int code, int* result = nullptr) {
    char text[50];
    const int r = nationality_word(&db_nations[nation], text, sizeof text, code);
    if (result) *result = r;
    return text;
  }
};

TEST_F(Words, NationalityByForm) {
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
    EXPECT_EQ(word(c.nation, c.code, &r), c.expected);
    EXPECT_EQ(r, 1);
  }
}

TEST_F(Words, NationWithoutAWordIsReported) {
  ANTIGUA___BARBUDA = 1;
  ENGLAND = 0;
  WALES = -1;  // Wales has no row while its global is missing
  current_language = LANGUAGE_PORTUGUESE;
  int r = 0;
  EXPECT_EQ(word(1, 12, &r), "Wales");  // Portuguese has no row for Antigua: own text
  EXPECT_EQ(r, 1);
  current_language = LANGUAGE_ITALIAN;
  EXPECT_EQ(word(1, 12, &r), "di Antigua & Barbuda");
  EXPECT_EQ(r, 1);
  ANTIGUA___BARBUDA = -1;
  EXPECT_EQ(word(1, 12, &r), "Wales");
  EXPECT_EQ(r, 0);
  current_language = LANGUAGE_SPANISH;
  EXPECT_EQ(word(1, 12, &r), "Wales");
  EXPECT_EQ(r, 0);
}

TEST_F(Words, MissingArguments) {
  char text[50] = "x";
  EXPECT_EQ(nationality_word(nullptr, text, sizeof text, 1), 0);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(nationality_word(&db_nations[0], text, 49, 1), 0);
  char region[100] = "x";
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
  region_name(11, text, sizeof text, -1);
  EXPECT_STREQ(text, "Scandinavia");
  region_name(11, text, sizeof text, 1);
  EXPECT_STREQ(text, "Scandinavian");
  region_name(3, text, sizeof text, 1);
  EXPECT_STREQ(text, "Caribbean");
  current_language = LANGUAGE_PORTUGUESE;
  EXPECT_EQ(region_name_class(1), 4);
  EXPECT_EQ(region_name_class(3), 3);
  EXPECT_EQ(region_name_class(14), 0);
  EXPECT_EQ(region_name_class(10), 1);
  current_language = LANGUAGE_GERMAN;
  EXPECT_EQ(region_name_class(1), 0);
}

TEST(GrammarForms, ByLanguage) {
  struct Case {
    int cls, language, form;
  } cases[] = {{12, 3, 1}, {11, 3, 0}, {20, 5, 4}, {1, 4, 2}, {1, 9, 1}, {36, 4, 255}, {0, 5, 255}, {7, 2, 255},
               {2, 4, 3}, {9, 4, 1}, {14, 9, 3}, {12, 9, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls * 100 + c.language);
    EXPECT_EQ(grammar_form_index(c.cls, c.language), c.form);
  }
}
