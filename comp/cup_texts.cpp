// Cup result texts: the rating of a result, the fixture's copy in a news item, and the
// sentences and headlines of cup ties and groups.
#include "comp/cup_texts.h"

#include <cstdio>
#include <cstring>

#include "comp/comp.h"
#include "comp/comp_records.h"
#include "comp/cup.h"
#include "comp/fixture.h"
#include "comp/friendly.h"
#include "comp/round_names.h"
#include "comp/text_names.h"
#include "database/database.h"
#include "match/match_record.h"
#include "news/news_item.h"
#include "platform/comp_text.h"
#include "platform/language.h"
#include "platform/textutil.h"
#include "text/format.h"

namespace {

// The result sentences, numbered from 1 as the choice tables count them.
// ldb-templates
const char* const kResultTemplates[] = {
    /*   1 */ "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} by being the lower seeded team after drawing with {}<%s - Club Name>{} over 3 matches.",
    /*   2 */ "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} to {}<%s - Club Name>{} over 3 matches.",
    /*   3 */ "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} by being the higher seeded team after drawing with {}<%s - Club Name>{} over 3 matches.",
    /*   4 */ "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} after beating {}<%s - Club Name>{} over 3 matches.",
    /*   5 */ "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} by being the higher seeded team after drawing with {}<%s - Club Name>{} over 3 matches.",
    /*   6 */ "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} after beating {}<%s - Club Name>{} over 3 matches.",
    /*   7 */ "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} with a <%d - Team 1 goals>-<%d - Team 2 goals> aggregate defeat by {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*   8 */ "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} with a <%d - Team 1 goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{}.",
    /*   9 */ "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} with a <%d - Team 1 goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  10 */ "{}<%s - Club Name 1>{} have won the {}<%s - Fixture name>{} with a <%d - Team 1 goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{}.",
    /*  11 */ "{}<%s - Club Name 1>{} have won the {}<%s - Fixture name>{} with a <%d - Team 1 goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  12 */ "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} with a <%d - Team 1 goals>-<%d - Team 2 goals> aggregate win over {}<%s - Club Name>{}.",
    /*  13 */ "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} with a <%d - Team 1 goals>-<%d - Team 2 goals> aggregate win over {}<%s - Club Name>{}.",
    /*  14 */ "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} after a fine <%d - Team 1 goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  15 */ "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} after a fine <%d - Team 1 goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{}.",
    /*  16 */ "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} after a fine <%d - Team 1 goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  17 */ "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} after a fine <%d - Team 1 goals>-<%d - Team 2 goals> aggregate win over {}<%s - Club Name>{}.",
    /*  18 */ "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} after a fine <%d - Team 1 goals>-<%d - Team 2 goals> aggregate win over {}<%s - Club Name>{}.",
    /*  19 */ "{}<%s - Club Name 1>{} have won the {}<%s - Fixture name>{} after an excellent <%d - Team 1 goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{}.",
    /*  20 */ "{}<%s - Club Name 1>{} have won the {}<%s - Fixture name>{} after an excellent <%d - Team 1 goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  21 */ "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} after an excellent <%d - Team 1 goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{}.",
    /*  22 */ "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} after an excellent <%d - Team 1 goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  23 */ "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} after an excellent <%d - Team 1 goals>-<%d - Team 2 goals> aggregate win over {}<%s - Club Name>{}.",
    /*  24 */ "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} after an excellent <%d - Team 1 goals>-<%d - Team 2 goals> aggregate win over {}<%s - Club Name>{}.",
    /*  25 */ "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} after a shock <%d - Team 1 goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{}.",
    /*  26 */ "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} after a shock <%d - Team 1 goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  27 */ "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} after a shock <%d - Team 1 goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{}.",
    /*  28 */ "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} after a shock <%d - Team 1 goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  29 */ "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} after a shock <%d - Team 1 goals>-<%d - Team 2 goals> aggregate win over {}<%s - Club Name>{}.",
    /*  30 */ "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} after a shock <%d - Team 1 goals>-<%d - Team 2 goals> aggregate win over {}<%s - Club Name>{}.",
    /*  31 */ "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} on the golden goals rule after a <%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  32 */ "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} on the golden goals rule after a <%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{}.",
    /*  33 */ "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} on the golden goals rule after a <%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  34 */ "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} on the golden goals rule after a <%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{}.",
    /*  35 */ "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} on the golden goals rule after a <%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  36 */ "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} on shootouts after a <%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{}.",
    /*  37 */ "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} on shootouts after a <%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  38 */ "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} on shootouts after a <%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{}.",
    /*  39 */ "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} on shootouts after a <%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  40 */ "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} on penalties after a <%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{}.",
    /*  41 */ "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} on penalties after a <%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  42 */ "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} on penalties after a <%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{}.",
    /*  43 */ "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} on penalties after a <%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  44 */ "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} with a <%d - Team 1 goals>-<%d - Team 2 goals> win after extra time against {}<%s - Club Name>{}.",
    /*  45 */ "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} with a <%d - Team 1 goals>-<%d - Team 2 goals> win after extra time against {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  46 */ "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} with a <%d - Team 1 goals>-<%d - Team 2 goals> win after extra time against {}<%s - Club Name>{}.",
    /*  47 */ "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} with a <%d - Team 1 goals>-<%d - Team 2 goals> win after extra time against {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  48 */ "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} as the lower seeded team after a <%d - Team 1 goals>-<%d - Team 2 goals> aggregate draw with {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  49 */ "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} as the higher seeded team after a <%d - Team 1 goals>-<%d - Team 2 goals> aggregate draw with {}<%s - Club Name>{}.",
    /*  50 */ "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} as the higher seeded team after a <%d - Team 1 goals>-<%d - Team 2 goals> aggregate draw with {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  51 */ "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} on away goals after a <%d - Team 1 goals>-<%d - Team 2 goals> aggregate draw with {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  52 */ "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} on away goals after a <%d - Team 1 goals>-<%d - Team 2 goals> aggregate draw with {}<%s - Club Name>{}.",
    /*  53 */ "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} on away goals after a <%d - Team 1 goals>-<%d - Team 2 goals> aggregate draw with {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  54 */ "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} on away goals after a <%d - Team 1 goals>-<%d - Team 2 goals> aggregate draw with {}<%s - Club Name>{}.",
    /*  55 */ "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} on away goals after a <%d - Team 1 goals>-<%d - Team 2 goals> aggregate draw with {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  56 */ "{}<%s - Club Name 1>{} are through to the next stage with a <%d - Team 1 goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{}.",
    /*  57 */ "{}<%s - Club Name 1>{} are through to the next stage with a <%d - Team 1 goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  58 */ "{}<%s - Club Name 1>{} are through to the next stage with a <%d - Team 1 goals>-<%d - Team 2 goals> aggregate win over {}<%s - Club Name>{}.",
    /*  59 */ "{}<%s - Club Name 1>{} are through to the next stage after a fine <%d - Team 1 goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{}.",
    /*  60 */ "{}<%s - Club Name 1>{} are through to the next stage after a fine <%d - Team 1 goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  61 */ "{}<%s - Club Name 1>{} are through to the next stage after a fine <%d - Team 1 goals>-<%d - Team 2 goals> aggregate win over {}<%s - Club Name>{}.",
    /*  62 */ "{}<%s - Club Name 1>{} are through to the next stage after an excellent <%d - Team 1 goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{}.",
    /*  63 */ "{}<%s - Club Name 1>{} are through to the next stage after an excellent <%d - Team 1 goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  64 */ "{}<%s - Club Name 1>{} are through to the next round after an excellent <%d - Team 1 goals>-<%d - Team 2 goals> aggregate win over {}<%s - Club Name>{}.",
    /*  65 */ "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} after a shock <%d - Team 1 goals>-<%d - Team 2 goals> defeat by {}<%s - Club Name>{}.",
    /*  66 */ "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} after a shock <%d - Team 1 goals>-<%d - Team 2 goals> defeat by {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  67 */ "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} after a shock <%d - Team 1 goals>-<%d - Team 2 goals> aggregate defeat by {}<%s - Club Name>{}.",
    /*  68 */ "{}<%s - Club Name 1>{} are through to the next stage after a shock <%d - Team 1 goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{}.",
    /*  69 */ "{}<%s - Club Name 1>{} are through to the next stage after a shock <%d - Team 1 goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  70 */ "{}<%s - Club Name 1>{} are through to the next stage after a shock <%d - Team 1 goals>-<%d - Team 2 goals> aggregate win over {}<%s - Club Name>{}.",
    /*  71 */ "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} on the golden goals rule after a <%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{}.",
    /*  72 */ "{}<%s - Club Name 1>{} are through to the next stage on the golden goals rule after a <%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{}.",
    /*  73 */ "{}<%s - Club Name 1>{} are through to the next stage on the golden goals rule after a <%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  74 */ "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} on shootouts after a <%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{}.",
    /*  75 */ "{}<%s - Club Name 1>{} are through to the next stage on shootouts after a <%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{}.",
    /*  76 */ "{}<%s - Club Name 1>{} are through to the next stage on shootouts after a <%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  77 */ "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} on penalties after a <%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{}.",
    /*  78 */ "{}<%s - Club Name 1>{} are through to the next stage on penalties after a <%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{}.",
    /*  79 */ "{}<%s - Club Name 1>{} are through to the next stage on penalties after a <%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  80 */ "{}<%s - Club Name 1>{} are through to the next stage with a <%d - Team 1 goals>-<%d - Team 2 goals> win after extra time against {}<%s - Club Name>{}.",
    /*  81 */ "{}<%s - Club Name 1>{} are through to the next stage with a <%d - Team 1 goals>-<%d - Team 2 goals> win after extra time against {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  82 */ "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} as the lower seeded team after a <%d - Team 1 goals>-<%d - Team 2 goals> aggregate draw with {}<%s - Club Name>{}.",
    /*  83 */ "{}<%s - Club Name 1>{} are through to the next stage as the higher seeded team after a <%d - Team 1 goals>-<%d - Team 2 goals> aggregate draw with {}<%s - Club Name>{}.",
    /*  84 */ "{}<%s - Club Name 1>{} are through to the next stage as the higher seeded team after a <%d - Team 1 goals>-<%d - Team 2 goals> aggregate draw with {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  85 */ "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} on away goals after a <%d - Team 1 goals>-<%d - Team 2 goals> aggregate draw with {}<%s - Club Name>{}.",
    /*  86 */ "{}<%s - Club Name 1>{} are through to the next stage on away goals after a <%d - Team 1 goals>-<%d - Team 2 goals> aggregate draw with {}<%s - Club Name>{}.",
    /*  87 */ "{}<%s - Club Name 1>{} are through to the next stage on away goals after a <%d - Team 1 goals>-<%d - Team 2 goals> aggregate draw with {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  88 */ "{}<%s - Club Name 1>{} are through to the {}<%s - Round name>{} by being the higher seeded team after drawing with {}<%s - Club Name>{} over 3 matches.",
    /*  89 */ "{}<%s - Club Name 1>{} are through to the {}<%s - Round name>{} after beating {}<%s - Club Name>{} over 3 matches.",
    /*  90 */ "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} with a <%d - Team 1 goals>-<%d - Team 2 goals> defeat by {}<%s - Club Name>{}.",
    /*  91 */ "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} with a <%d - Team 1 goals>-<%d - Team 2 goals> defeat by {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  92 */ "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} with a <%d - Team 1 goals>-<%d - Team 2 goals> aggregate defeat by {}<%s - Club Name>{}.",
    /*  93 */ "{}<%s - Club Name 1>{} are through to the {}<%s - round name>{} with a <%d - Team 1 goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{}.",
    /*  94 */ "{}<%s - Club Name 1>{} are through to the {}<%s - round name>{} with a <%d - Team 1 goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  95 */ "{}<%s - Club Name 1>{} are through to the {}<%s - round name>{} with a <%d - Team 1 goals>-<%d - Team 2 goals> aggregate win over {}<%s - Club Name>{}.",
    /*  96 */ "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} after a very disappointing <%d - Team 1 goals>-<%d - Team 2 goals> defeat by {}<%s - Club Name>{}.",
    /*  97 */ "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} after a very disappointing <%d - Team 1 goals>-<%d - Team 2 goals> defeat by {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /*  98 */ "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} after a disappointing <%d - Team 1 goals>-<%d - Team 2 goals> defeat by {}<%s - Club Name>{}.",
    /*  99 */ "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} after a disappointing <%d - Team 1 goals>-<%d - Team 2 goals> defeat by {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /* 100 */ "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} after a disappointing <%d - Team 1 goals>-<%d - Team 2 goals> aggregate defeat by {}<%s - Club Name>{}.",
    /* 101 */ "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} after a fine <%d - Team 1 goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{}.",
    /* 102 */ "{}<%s - Club Name 1>{} are through to the {}<%s - Fixture name>{} after a fine <%d - Team 1 goals>-<%d - Team 2 goals> aggregate win over {}<%s - Club Name>{}.",
    /* 103 */ "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} after an excellent <%d - Team 1 goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{}.",
    /* 104 */ "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} after an excellent <%d - Team 1 goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /* 105 */ "{}<%s - Club Name 1>{} are through to the {}<%s - Fixture name>{} after an excellent <%d - Team 1 goals>-<%d - Team 2 goals> aggregate win over {}<%s - Club Name>{}.",
    /* 106 */ "{}<%s - Club Name 1>{} were shocked in the {}<%s - Fixture name>{} with a surprising <%d - Team 1 goals>-<%d - Team 2 goals> defeat at the hands of {}<%s - Club Name>{}.",
    /* 107 */ "{}<%s - Club Name 1>{} surprisingly lost in the {}<%s - Fixture name>{} after a shock <%d - Team 1 goals>-<%d - Team 2 goals> defeat by {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /* 108 */ "{}<%s - Club Name 1>{} surprisingly lost in the {}<%s - Fixture name>{} after a <%d - Team 1 goals>-<%d - Team 2 goals> aggregate defeat by {}<%s - Club Name>{}.",
    /* 109 */ "{}<%s - Club Name 1>{} are through to the {}<%s - round name>{} after a shock <%d - Team 1 goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{}.",
    /* 110 */ "{}<%s - Club Name 1>{} are through to the {}<%s - round name>{} after a shock <%d - Team 1 goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /* 111 */ "{}<%s - Club Name 1>{} are through to the {}<%s - Round name>{} after a shock <%d - Team 1 goals>-<%d - Team 2 goals> aggregate win over {}<%s - Club Name>{}.",
    /* 112 */ "{}<%s - Club Name 1>{} are through to the {}<%s - Round name>{} on the golden goals rule after a <%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{}.",
    /* 113 */ "{}<%s - Club Name 1>{} are through to the {}<%s - Round name>{} on the golden goals rule after a <%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /* 114 */ "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} on shootouts after a <%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /* 115 */ "{}<%s - Club Name 1>{} are through to the {}<%s - Round name>{} on shootouts after a <%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{}.",
    /* 116 */ "{}<%s - Club Name 1>{} are through to the {}<%s - Round name>{} on shootouts after a <%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /* 117 */ "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} on penalties after a <%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /* 118 */ "{}<%s - Club Name 1>{} are through to the {}<%s - Round name>{} on penalties after a <%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{}.",
    /* 119 */ "{}<%s - Club Name 1>{} are through to the {}<%s - Round name>{} on penalties after a <%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /* 120 */ "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} with a <%d - Team 1 goals>-<%d - Team 2 goals> defeat after extra time against {}<%s - Club Name>{}.",
    /* 121 */ "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} with a <%d - Team 1 goals>-<%d - Team 2 goals> defeat after extra time against {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /* 122 */ "{}<%s - Club Name 1>{} are through to the {}<%s - Round name>{} with a <%d - Team 1 goals>-<%d - Team 2 goals> win after extra time against {}<%s - Club Name>{}.",
    /* 123 */ "{}<%s - Club Name 1>{} are through to the {}<%s - Round name>{} with a <%d - Team 1 goals>-<%d - Team 2 goals> win after extra time against {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
    /* 124 */ "{}<%s - Club Name 1>{} are through to the {}<%s - Round name>{} as the higher seeded team after a <%d - Team 1 goals>-<%d - Team 2 goals> aggregate draw with {}<%s - Club Name>{}.",
    /* 125 */ "{}<%s - Club Name 1>{} are through to the {}<%s - Round name>{} on away goals after a <%d - Team 1 goals>-<%d - Team 2 goals> aggregate draw with {}<%s - Club Name>{}.",
};
// Sentence n stands at index n - 1, and the choice tables below refer to sentences by number.
// Inserting or moving a sentence changes the meaning of the table entries after it. The assertion
// notices a changed count but not two sentences swapped.
static_assert(sizeof kResultTemplates / sizeof kResultTemplates[0] == 125);

// The rows of the choice tables: the decided ties (extra time .. higher seed) for a club
// through and for a club out, then the ordinary results by quality.
enum {
  // The six rows follow the order of the decision codes: extra time, penalties, shootouts, away
  // goals, golden goal, higher seed. cup_result_template_number() finds the row by subtraction, so
  // rows and codes must keep the same order.
  kThroughDecided = 0,   // + decision code - 3
  // The same six decisions as told for the club that went out; penalties, for example, are row 1
  // for the club through and row 7 here.
  kOutDecided = 6,       // + decision code - 3
  // The two blocks of six fill rows 0 to 11. The names after this one count on from 12, which
  // makes kRows 20, and each table must list its rows in that order.
  kThroughOrdinary = 12,
  kOutOrdinary,
  kExcellent,
  kFine,
  kDisappointing,
  // A shock can go either way, so it has one row for the club through and one for the club out.
  // The other named qualities have a single row.
  kThroughShock,
  kOutShock,
  kVeryDisappointing,
  kRows
};
// Columns: one match, one match with its ground, aggregate, aggregate with its ground.
using CHOICE_TABLE = int16_t[kRows][4];

// A round named for the club to go on to.
constexpr CHOICE_TABLE kNextRound = {
    {122, 123, 122, 123}, {118, 119, 118, 119}, {115, 116, 115, 116},
    {125, 125, 125, 125}, {112, 113, 112, 113}, {124, 124, 124, 124},
    {120, 121, 120, 121}, {77, 117, 77, 117},   {74, 114, 74, 114},
    {85, 85, 85, 85},     {71, 31, 71, 31},     {82, 82, 82, 82},
    {93, 94, 95, 95},     {90, 91, 92, 92},     {103, 104, 105, 105},
    {101, 14, 102, 102},  {98, 99, 100, 100},   {109, 110, 111, 111},
    {106, 107, 108, 108}, {96, 97, 96, 96},
};
// Through to the competition's next stage.
constexpr CHOICE_TABLE kNextStage = {
    {80, 81, 80, 81},     {78, 79, 78, 79},     {75, 76, 75, 76},
    {86, 87, 86, 87},     {72, 73, 72, 73},     {83, 84, 83, 84},
    {120, 121, 120, 121}, {77, 117, 77, 117},   {74, 114, 74, 114},
    {85, 51, 85, 51},     {71, 31, 71, 31},     {82, 48, 82, 48},
    {56, 57, 58, 58},     {90, 91, 92, 92},     {62, 63, 64, 64},
    {59, 60, 61, 61},     {98, 99, 98, 98},     {68, 69, 70, 70},
    {65, 66, 67, 67},     {96, 97, 96, 96},
};
// No further round, and the same for a final where it differs.
constexpr CHOICE_TABLE kLastRound = {
    {44, 45, 44, 45},     {40, 41, 40, 41},     {36, 37, 36, 37},
    {52, 53, 52, 53},     {32, 33, 32, 33},     {49, 50, 49, 50},
    {120, 121, 120, 121}, {77, 117, 77, 117},   {74, 114, 74, 114},
    {85, 51, 85, 51},     {71, 31, 71, 31},     {82, 48, 82, 48},
    {8, 9, 12, 12},       {90, 91, 92, 7},      {19, 20, 23, 23},
    {101, 14, 17, 17},    {98, 99, 98, 98},     {25, 26, 29, 29},
    {65, 66, 67, 67},     {96, 97, 96, 96},
};
// The rows for a club that went out are the same as in kLastRound. Those for a winner speak of
// winning the competition and not of winning in a round, except the higher seed's (49, 50), which
// still name the fixture.
constexpr CHOICE_TABLE kFinal = {
    {46, 47, 46, 47},     {42, 43, 42, 43},     {38, 39, 38, 39},
    {54, 55, 54, 55},     {34, 35, 34, 35},     {49, 50, 49, 50},
    {120, 121, 120, 121}, {77, 117, 77, 117},   {74, 114, 74, 114},
    {85, 51, 85, 51},     {71, 31, 71, 31},     {82, 48, 82, 48},
    {10, 11, 13, 13},     {90, 91, 92, 7},      {21, 22, 24, 24},
    {15, 16, 18, 18},     {98, 99, 98, 98},     {27, 28, 30, 30},
    {65, 66, 67, 67},     {96, 97, 96, 96},
};

// One club's view of a settled tie, as the choice of its sentence reads it.
struct RESULT_VIEW {
  // Taken from the outcome passed in and not from the score, so a club can be through after losing
  // or drawing this match.
  bool through;        // the club went on or won
  // The home side's outcome byte, or the away side's when the home byte is 0.
  int8_t decision;     // the tie's decision code
  // Signed, as the sign carries meaning: a negative byte is a counter of the points rule and not a
  // decision.
  int8_t own_code;     // the club's and the opponent's outcome bytes
  int8_t other_code;
  uint8_t quality;
  // From 1 up, the code of the round the club goes on to; CUP_NEXT_STAGE, when it goes on to the
  // next stage; any other value means there is nothing further to name.
  int32_t next_round;
  bool final_round;    // round 150 of the competition itself
  bool aggregate;      // the two-leg pair is played
  // The fixture has a known ground, which picks the column whose sentences may name it.
  bool stadium;
  bool second_leg;     // round-code digit 4
};

// Chooses a sentence number from 1 to 125. A result over three matches is settled first and
// returns directly. Otherwise the decision code, or failing that the quality, gives the row, the
// club's next round gives the table, and the aggregate and ground flags give the column.
int cup_result_template_number(const RESULT_VIEW& c) {
  // The points rule's counters go below 0 after any win, so only a match after two
  // (a replay or a decider, never a second leg) is a result over three matches.
  const bool three_matches = c.next_round != CUP_NEXT_STAGE && (c.own_code < 0 || c.other_code < 0) && !c.second_leg;
  if (three_matches) {
    const bool named = c.next_round >= 1;
    // A win lowers a counter, so the higher counter belongs to the club with the poorer record. At
    // -1 against -2 a club that is out was beaten over the matches (2); with equal counters it
    // went out as the lower seed (1).
    if (!c.through) return c.own_code > c.other_code ? 2 : 1;
    // The mirror case: -2 against -1 is a tie won on results. Anything else for a club that is
    // through falls to the line below, where the seeding decided.
    if (c.own_code < c.other_code) return named ? 89 : c.final_round ? 6 : 4;
    return named ? 88 : c.final_round ? 5 : 3;
  }
  int row;
  // A decision code goes before the quality, so a win on penalties reads as such however
  // surprising it was. For a club out on penalties, code 4, the row is 6 + 4 - 3 = 7; with a next
  // round code and a single match at a known ground, that is sentence 117.
  if (c.decision >= CUP_RESULT_EXTRA_TIME && c.decision <= CUP_RESULT_SEED) {
    row = (c.through ? kThroughDecided : kOutDecided) + c.decision - CUP_RESULT_EXTRA_TIME;
  } else {
    switch (c.quality) {
      case CUP_QUALITY_EXCELLENT_WIN: row = kExcellent; break;
      case CUP_QUALITY_FINE_WIN: row = kFine; break;
      case CUP_QUALITY_DISAPPOINTING: row = kDisappointing; break;
      case CUP_QUALITY_SHOCK: row = c.through ? kThroughShock : kOutShock; break;
      case CUP_QUALITY_VERY_DISAPPOINTING: row = kVeryDisappointing; break;
      // Ordinary results come here, and so does CUP_QUALITY_BIG_WIN, which has no case of its own
      // and is told with the plain sentences.
      default: row = c.through ? kThroughOrdinary : kOutOrdinary; break;
    }
  }
  // A round code goes before everything else, so final_round counts only when the club has neither
  // a round nor a next stage to go to.
  const CHOICE_TABLE& table = c.next_round >= 1              ? kNextRound
                              : c.next_round == CUP_NEXT_STAGE ? kNextStage
                              : c.final_round                  ? kFinal
                                                               : kLastRound;
  // The aggregate flag is worth 2 and the ground 1. An ordinary aggregate win at a known ground
  // with a round to go on to is row 12, column 3: sentence 95. A column for a known ground may
  // still hold a sentence without one, as here, so the caller looks for the ground in the sentence
  // itself.
  return table[row][(c.aggregate ? 2 : 0) + (c.stadium ? 1 : 0)];
}

// What the second name of a template is.
enum class SECOND { NONE, NEXT_ROUND, FIXTURE, COMPETITION };

// The placeholder labels inside the sentences are read here as data: they tell which name the
// caller must pass. Rewording a label in kResultTemplates can therefore change the arguments given
// to the formatter.
SECOND second_name_of(int number) {
  // These two say "through to the" and then carry the label of the fixture, so by label they would
  // name the round just played and not the one ahead.
  if (number == 102 || number == 105) return SECOND::NEXT_ROUND;
  // Used only by kFinal, where "have won the" is to be followed by the competition, although the
  // label says fixture.
  if (number == 10 || number == 11) return SECOND::COMPETITION;
  const char* t = kResultTemplates[number - 1];
  // The labels are spelt both ways and strstr() minds the case, so both are tried.
  if (std::strstr(t, "Round name") || std::strstr(t, "round name")) return SECOND::NEXT_ROUND;
  if (std::strstr(t, "Competition name")) return SECOND::COMPETITION;
  if (std::strstr(t, "Fixture name")) return SECOND::FIXTURE;
  // The sentences about reaching the next stage, such as 56, name no round, fixture or
  // competition, and need a shorter argument list.
  return SECOND::NONE;
}

// One side alone at FIXTURE_NO_RESULT is enough to make the pair count as not played.
bool pair_played(uint8_t a, uint8_t b) { return a != FIXTURE_NO_RESULT && b != FIXTURE_NO_RESULT; }

// The score of a fixture: its two-leg pair, else its goals after extra time, else its
// goals of normal time (home first); whether it is the two-leg pair.
bool result_score(const FIXTURE& f, int* home, int* away) {
  // The aggregate goes first, since on a second leg it is what settles the tie. Without one, a
  // match at 1-1 after normal time and 2-1 after extra time gives 2-1 and false.
  if (pair_played(f.home_aggregate, f.away_aggregate)) {
    *home = f.home_aggregate, *away = f.away_aggregate;
    return true;
  }
  if (pair_played(f.home_goals_aet, f.away_goals_aet)) *home = f.home_goals_aet, *away = f.away_goals_aet;
  else *home = f.home_goals, *away = f.away_goals;
  return false;
}

// Integer division sorts clubs into steps of 500 points: 7400 and 7499 both give 14, and 7500
// gives 15. A missing club rates 0, so rate_cup_result() can compare without a null test.
int result_rating(const CLUB* c) { return c ? c->reputation / 500 : 0; }


// Links only names that are there and fit a link's key.
void link_result(COMP_TEXT* text, const char* key, int32_t kind, int32_t target) {
  // The comparison is strict because the key also needs its terminator. An empty or overlong name
  // costs only the link; the sentence itself is unaffected.
  if (key[0] && std::strlen(key) < static_cast<std::size_t>(COMP_TEXT_KEY_SIZE)) text->add_link(key, kind, target);
}
void link_result_club(COMP_TEXT* text, const char* key, const CLUB* club) {
  if (club) link_result(text, key, LINK_CLUB, club->id);
}
void link_result_comp(COMP_TEXT* text, const char* key, const COMP_RECORD* comp) {
  if (comp) link_result(text, key, LINK_COMPETITION, comp->id);
}

bool is_out_of_cup(uint8_t outcome) {
  // An outcome not listed here counts as through, both for the choice of sentence and for the
  // headline.
  return outcome == CUP_TEAM_RUNNER_UP || outcome == CUP_TEAM_FOURTH || outcome == CUP_TEAM_OUT;
}

// The ground as the texts name it, with its town where it has one.
void ground_text(const STADIUM* s, char* out, std::size_t size) {
  // One byte more than the field leaves room for a terminator when the name fills it completely.
  char name[sizeof s->name + 1];
  copy_field(name, sizeof name, s->name);
  const CITY* city = city_of(s);
  // Without a town the name stands alone, with no empty brackets or stray comma after it.
  if (!city) {
    std::snprintf(out, size, "%s", name);
    return;
  }
  char town[sizeof city->name + 1];
  copy_field(town, sizeof town, city->name);
  const bool english = current_language == LANGUAGE_ENGLISH || current_language == LANGUAGE_US_ENGLISH;
  // In the two English settings the result reads "Ground, Town"; in other languages it reads
  // "Ground (Town)". Either is cut to the size of the caller's buffer.
  std::snprintf(out, size, english ? "%s, %s" : "%s (%s)", name, town);
}

// A new message: the links of whatever the text held before go with it.
void set_message(COMP_TEXT* text, const char* message) {
  text->clear();
  text->set_text(message);
}

// Turns an id whose record was not found into -1, the value for no record, and leaves a good one
// as it is.
int32_t index_if(int32_t index, bool exists) { return exists ? index : -1; }

}  // namespace

// Weighs the goal difference, as the club sees it, against the gap between the two clubs' ratings.
// The size of the win or defeat picks a branch, and the gap then picks the quality from bands
// within it. A missing club or fixture, or a club that did not play in it, is rated ordinary.
uint8_t rate_cup_result(const CLUB* club, const FIXTURE* fixture) {
  if (!club || !fixture || (club->id != fixture->home_id && club->id != fixture->away_id))
    return CUP_QUALITY_ORDINARY;
  const bool home = club->id == fixture->home_id;
  int home_goals = 0, away_goals = 0;
  result_score(*fixture, &home_goals, &away_goals);
  // Turned to the club's side: for the away club a 1-3 score gives +2. The goals come from
  // result_score(), so a played two-leg pair is rated on its aggregate.
  const int goals = home ? home_goals - away_goals : away_goals - home_goals;
  const CLUB* other = home ? fixture->away() : fixture->home();
  // Above 0 when the club is the stronger one. With reputations 6000 and 7000 the ratings are 12
  // and 14, so r is -2.
  const int r = result_rating(club) - result_rating(other);
  // Winning by five or more is a big win unless the club was rated too far below its opponent. The
  // limit for an away club is 5 steps lower: at r = -3 a home win is a shock and an away win is
  // not.
  if (goals >= 5) return r >= (home ? -2 : -7) ? CUP_QUALITY_BIG_WIN : CUP_QUALITY_SHOCK;
  if (goals >= 3) {
    // For wins by three or four goals a club rated level or higher did what was expected. A weaker
    // one earns an excellent win down to the limit, -2 at home or -7 away, and a shock below it.
    if (r >= 0) return CUP_QUALITY_ORDINARY;
    return r >= (home ? -2 : -7) ? CUP_QUALITY_EXCELLENT_WIN : CUP_QUALITY_SHOCK;
  }
  // A two-goal win has no fine or excellent band: it is ordinary down to -8 at home or -13 away,
  // and a shock beyond.
  if (goals == 2) return r >= (home ? -8 : -13) ? CUP_QUALITY_ORDINARY : CUP_QUALITY_SHOCK;
  if (goals == 1) {
    if (r >= 0) return CUP_QUALITY_ORDINARY;
    // For a one-goal win, -3 to -1 is fine, then excellent down to -8 at home or -13 away, and a
    // shock below that.
    if (r >= -3) return CUP_QUALITY_FINE_WIN;
    return r >= (home ? -8 : -13) ? CUP_QUALITY_EXCELLENT_WIN : CUP_QUALITY_SHOCK;
  }
  if (goals == 0) {
    // In a level match the bands ignore who was at home: 16 and up shock, 6 to 15 disappointing,
    // -3 to 5 ordinary, -9 to -4 fine, -16 to -10 excellent, and lower a shock again. The tests
    // run downwards, so their order matters. Both ends give the same code, and the choice of
    // sentence tells them apart by whether the club is through.
    if (r >= 16) return CUP_QUALITY_SHOCK;
    if (r >= 6) return CUP_QUALITY_DISAPPOINTING;
    if (r >= -3) return CUP_QUALITY_ORDINARY;
    if (r >= -9) return CUP_QUALITY_FINE_WIN;
    if (r >= -16) return CUP_QUALITY_EXCELLENT_WIN;
    return CUP_QUALITY_SHOCK;
  }
  if (goals == -1) {
    // For a one-goal defeat the tests run upwards: up to 2 ordinary, 3 to 6 disappointing, exactly
    // 7 very disappointing, and 8 or more a shock.
    if (r <= 2) return CUP_QUALITY_ORDINARY;
    if (r <= 6) return CUP_QUALITY_DISAPPOINTING;
    return r == 7 ? CUP_QUALITY_VERY_DISAPPOINTING : CUP_QUALITY_SHOCK;
  }
  if (goals == -2) return r <= 7 ? CUP_QUALITY_ORDINARY : CUP_QUALITY_SHOCK;
  // Only defeats by three goals or more are left here.
  return r <= 2 ? CUP_QUALITY_ORDINARY : CUP_QUALITY_SHOCK;
}

// Packs the fixture into consecutive parameters of the item, starting at *param, and moves *param
// past them so the caller can go on storing behind it. load_fixture_from_news() is the reverse and
// must be given the same starting position.
int store_fixture_in_news(const FIXTURE* f, NEWS_ITEM* item, int* param) {
  // The whole block must fit before the end of the item's parameters. On a refusal nothing is
  // stored and *param does not move.
  if (!f || !item || !param || *param < 0 || *param > NEWS_PARAM_COUNT - FIXTURE_NEWS_PARAMS) return 0;
  // The position in this list is the stored format: the reader takes home_id from index 0 and
  // match_number from index 17. Reordering it here alone would give the reader the wrong fields,
  // and would also change how items stored earlier are read.
  const int32_t values[FIXTURE_NEWS_PARAMS] = {
      f->home_id,         f->away_id,         f->home_outcome,    f->away_outcome,  f->stadium_id,
      f->comp_id,         f->stage,           f->stage_code,      f->round_code,    f->home_goals,
      f->away_goals,      f->home_aggregate,  f->away_aggregate,  f->home_goals_aet, f->away_goals_aet,
      f->day,             f->year,            f->match_number};
  // Values are stored as they are, including FIXTURE_NO_RESULT for goals that do not exist, so the
  // reader can still tell a missing pair from a 0-0.
  for (int i = 0; i < FIXTURE_NEWS_PARAMS; ++i) item->set_param(static_cast<int8_t>(*param + i), values[i]);
  *param += FIXTURE_NEWS_PARAMS;
  return 1;
}

// Rebuilds the fixture from the item's parameters. The fixture is reset before the item and the
// position are checked, so after a 0 the caller holds a new fixture and not leftovers. *param
// moves only on success.
int load_fixture_from_news(const NEWS_ITEM* item, FIXTURE* f, int* param) {
  if (!f) return 0;
  *f = new_fixture();
  if (!item || !param || *param < 0 || *param > NEWS_PARAM_COUNT - FIXTURE_NEWS_PARAMS) return 0;
  int32_t v[FIXTURE_NEWS_PARAMS];
  for (int i = 0; i < FIXTURE_NEWS_PARAMS; ++i) v[i] = item->get_param(static_cast<int8_t>(*param + i));
  // A saved item may name a record its world no longer has: that record is none.
  f->home_id = index_if(v[0], club_at(v[0]) != nullptr);
  // Each id is kept only if its record is found, so later lookups see either a record or -1.
  f->away_id = index_if(v[1], club_at(v[1]) != nullptr);
  // The stored values are 32 bits wide and are narrowed back to the width of their field. The
  // signed outcome bytes keep their sign, which the three-match test depends on.
  f->home_outcome = static_cast<int8_t>(v[2]);
  f->away_outcome = static_cast<int8_t>(v[3]);
  f->stadium_id = index_if(v[4], stadium_at(v[4]) != nullptr);
  f->comp_id = index_if(v[5], comp_at(v[5]) != nullptr);
  f->stage = static_cast<int8_t>(v[6]);
  f->stage_code = static_cast<int16_t>(v[7]);
  f->round_code = static_cast<int16_t>(v[8]);
  // Goals go back to unsigned bytes, so the marker for no result compares equal again in
  // pair_played().
  f->home_goals = static_cast<uint8_t>(v[9]);
  f->away_goals = static_cast<uint8_t>(v[10]);
  f->home_aggregate = static_cast<uint8_t>(v[11]);
  f->away_aggregate = static_cast<uint8_t>(v[12]);
  f->home_goals_aet = static_cast<uint8_t>(v[13]);
  f->away_goals_aet = static_cast<uint8_t>(v[14]);
  f->day = static_cast<int16_t>(v[15]);
  f->year = static_cast<int16_t>(v[16]);
  // Not checked here. cup_result_news_text() tests it against the match store before making a link
  // of it.
  f->match_number = v[17];
  *param += FIXTURE_NEWS_PARAMS;
  return 1;
}


// Writes the sentence for one club's result and links the names in it. It gathers names, goals and
// grammar classes, fills a RESULT_VIEW, lets cup_result_template_number() choose the sentence,
// then reads the sentence's own labels to decide which arguments to format. The links come last,
// as they use the finished names as keys. Without a fixture or a text it does nothing.
void cup_result_news_text(int32_t club_id, const FIXTURE* f, uint8_t quality, uint8_t outcome, int32_t next_round,
                          COMP_TEXT* text) {
  if (!f || !text) return;
  // A club id that is not the home club's is taken as the away club; no check is made that it
  // played.
  const bool home = club_id == f->home_id;
  const CLUB* club = home ? f->home() : f->away();
  const CLUB* other = home ? f->away() : f->home();
  const int8_t own_code = home ? f->home_outcome : f->away_outcome;
  const int8_t other_code = home ? f->away_outcome : f->home_outcome;
  // Only one side may carry the decision, so the away byte is read when the home byte is 0.
  const int8_t decision = f->home_outcome != 0 ? f->home_outcome : f->away_outcome;

  int home_goals = 0, away_goals = 0;
  const bool aggregate = result_score(*f, &home_goals, &away_goals);
  const int own_goals = home ? home_goals : away_goals, other_goals = home ? away_goals : home_goals;

  const COMP_RECORD* comp = f->comp();
  uint8_t digit = 0;
  // Splits the round code into the round and the digit for the leg. The name is made from the
  // round alone; the digit is kept for the second-leg test below.
  const int16_t round = round_code_base(f->round_code, &digit);
  char fixture_name[500] = "";
  comp_stage_round_name(comp, f->stage_code, round, ROUND_STYLE_LONG, fixture_name, sizeof fixture_name);
  int fixture_class = round_name_gender(comp, f->stage_code, f->round_code, ROUND_STYLE_LONG);

  const STADIUM* stadium = f->stadium();
  // sizeof does not evaluate its operand, so a null stadium does no harm here. The extra 30 bytes
  // are for the town and its punctuation, and the empty string stays when there is no ground.
  char ground[sizeof stadium->name + 30] = "";
  if (stadium) ground_text(stadium, ground, sizeof ground);

  char round_name[100] = "";
  int round_class = 0;
  // next_round is 32 bits wide and a round code 16, so the range is checked before the casts.
  // Outside it round_name stays empty, which also drops its link at the end.
  if (next_round >= 1 && next_round <= INT16_MAX) {
    get_fixture_name(round_name, sizeof round_name, static_cast<int16_t>(next_round), ROUND_NAME_FULL);
    round_class = fixture_name_class(static_cast<int16_t>(next_round), ROUND_NAME_FULL);
  }

  RESULT_VIEW c;
  c.through = !is_out_of_cup(outcome);
  c.decision = decision;
  c.own_code = own_code;
  c.other_code = other_code;
  c.quality = quality;
  c.next_round = next_round;
  // A final inside a stage has a stage code other than 0 and does not win the competition, so it
  // must not reach the sentences of kFinal.
  c.final_round = round == ROUND_FINAL && f->stage_code == 0;
  c.aggregate = aggregate;
  c.stadium = stadium != nullptr;
  // The digit is read as a leg only for codes below ROUND_FIRST_NAMED_STAGE; for codes from there
  // up it does not mark a second leg.
  c.second_leg = f->round_code < ROUND_FIRST_NAMED_STAGE && digit == ROUND_DIGIT_SECOND_LEG;
  // The number counts from 1, hence the - 1 on the next line.
  const int number = cup_result_template_number(c);
  const char* t = kResultTemplates[number - 1];

  const SECOND second = second_name_of(number);
  // The name and its class are replaced together, as the class belongs to the name it is passed
  // with.
  if (second == SECOND::COMPETITION) {
    // The competition's name stands where the fixture's would, and its link finds it.
    const TEXT_NAME long_name = comp_text_name(comp, true);
    copy_field(fixture_name, sizeof fixture_name, long_name.text);
    fixture_class = long_name.cls;
  }
  const char* second_text = second == SECOND::NEXT_ROUND ? round_name : fixture_name;
  const int second_class = second == SECOND::NEXT_ROUND ? round_class : fixture_class;
  // The word is looked up in the sentence itself, so this depends on the wording of the templates.
  // Losing sentences that speak of a draw do not contain it and give the club's own goals first.
  const bool defeat = std::strstr(t, "defeat") != nullptr;
  const bool goals = std::strstr(t, "%d") != nullptr;
  const bool names_ground = std::strstr(t, "Stadium Name") != nullptr;
  // A defeat gives the winner's goals first.
  const int g1 = defeat ? other_goals : own_goals, g2 = defeat ? own_goals : other_goals;
  // Each name comes with a class, which the formatter needs for the {} marks around that name.
  const TEXT_NAME a = club_text_name(club), b = club_text_name(other);
  const int ca = a.cls, cb = b.cls, cs = second_class, cg = stadium ? stadium->name_class : 0;

  char out[1024] = "";
  // The arguments come in two groups: first the classes, twice for each name because a {} stands
  // before and after it, then the values in the order of the % fields. Each branch matches one
  // shape of sentence. Sentence 56 has two names and a score, so it takes ca, ca, cb, cb and then
  // a.text, g1, g2, b.text. A template of a new shape needs a branch of its own here.
  if (!goals)
    format_text(out, sizeof out, t, ca, ca, cs, cs, cb, cb, a.text, second_text, b.text);
  else if (second == SECOND::NONE && !names_ground)
    format_text(out, sizeof out, t, ca, ca, cb, cb, a.text, g1, g2, b.text);
  else if (second == SECOND::NONE)
    format_text(out, sizeof out, t, ca, ca, cb, cb, cg, cg, a.text, g1, g2, b.text, ground);
  else if (!names_ground)
    format_text(out, sizeof out, t, ca, ca, cs, cs, cb, cb, a.text, second_text, g1, g2, b.text);
  else
    format_text(out, sizeof out, t, ca, ca, cs, cs, cb, cb, cg, cg, a.text, second_text, g1, g2, b.text, ground);
  // Formatted like the score in the sentence, so that the key is the same piece of text, for
  // example "2-1".
  char score[40] = "";
  format_text(score, sizeof score, "<%d - Team 1 Goals>-<%d - Team 2 Goals>", g1, g2);

  // This must come before the links, because set_message() clears the text together with its
  // links.
  set_message(text, out);
  link_result_club(text, a.text, club);
  link_result_club(text, b.text, other);
  // A number from an old item may lie outside the store: then there is no match to show.
  const MATCH_STATS_STORE* store = match_stats_store;
  // The number must lie inside both the slot count and the index, and the slot must hold this
  // fixture by clubs, day and year. A slot holding some other match would otherwise be opened from
  // this sentence.
  if (store && f->match_number >= 0 && f->match_number < store->slot_count &&
      static_cast<std::size_t>(f->match_number) < store->index.size() &&
      store->is_match_of(f->match_number, f->home_id, f->away_id, f->day, f->year))
    link_result(text, score, LINK_MATCH, f->match_number);
  // The competition is linked only when the match date is near its tournament. An empty round name
  // is dropped by link_result().
  if (FRIENDLY::is_near_tournament_date(comp, f->date())) {
    link_result_comp(text, fixture_name, comp);
    link_result_comp(text, round_name, comp);
  }
}

// The short headline for the same event. It shows neither score nor opponent, only whether the
// club won or lost and in which round. As in the long text, an id that is not the home club's
// means the away club.
void cup_round_headline(int32_t club_id, const FIXTURE* f, uint8_t outcome, COMP_TEXT* text) {
  if (!f || !text) return;
  const CLUB* club = club_id == f->home_id ? f->home() : f->away();
  const COMP_RECORD* comp = f->comp();
  // The leg digit is not wanted here, so both legs of a tie get the same round name.
  const int16_t round = round_code_base(f->round_code, nullptr);
  char fixture_name[500] = "";
  comp_stage_round_name(comp, f->stage_code, round, ROUND_STYLE_SHORT, fixture_name, sizeof fixture_name);
  const int cf = round_name_gender(comp, f->stage_code, round, ROUND_STYLE_SHORT);
  const TEXT_NAME a = club_text_name(club);
  char out[700] = "";
  // Anything that is_out_of_cup() does not list becomes a "win" headline, so the caller should
  // pass the outcome only once the tie is settled.
  if (is_out_of_cup(outcome))
    format_text(out, sizeof out, "{}<%s - Club Name(e.g.Falkirk)>{} defeat in {}<%s - Fixture name - Scottish Cup Third Round)>{}",
                a.cls, a.cls, cf, cf, a.text, fixture_name);
  else
    format_text(out, sizeof out, "{}<%s - Club Name(e.g.Falkirk)>{} win in {}<%s - Fixture name - Scottish Cup Final>{}",
                a.cls, a.cls, cf, cf, a.text, fixture_name);
  // Text first and links after, since setting the message empties the old links.
  set_message(text, out);
  link_result_club(text, a.text, club);
  link_result_comp(text, fixture_name, comp);
}

// Tells whether a club got out of its group, as a headline or, with long_form, as a full sentence
// that names the group. Both forms use the same outcome test and differ in the length of the
// competition's name and in the link to the group.
void group_qualification_text(int32_t club_id, int16_t group_round, const COMP_RECORD* comp, uint8_t outcome,
                              int long_form, COMP_TEXT* text) {
  if (!text) return;
  // The outcome arrives as an unsigned byte while the row codes are compared as signed ones: 254,
  // for example, becomes -2. Without the cast a negative code would never match.
  const int8_t row_outcome = static_cast<int8_t>(outcome);
  const bool qualified = row_outcome == ROW_QUALIFIED_FROM_GROUP || row_outcome == ROW_QUALIFIED_FOR_FINALS;
  // For an outcome that is neither of the two ways to qualify nor out of contention, the text is
  // left exactly as the caller passed it, not cleared.
  if (!qualified && row_outcome != ROW_OUT_OF_CONTENTION) return;
  const CLUB* club = club_at(club_id);
  const TEXT_NAME a = club_text_name(club);
  char out[700] = "";
  if (!long_form) {
    // The headline uses the short form of the competition's name; the sentence further down asks
    // for the long one.
    const TEXT_NAME name = comp_text_name(comp, false);
    if (qualified)
      format_text(out, sizeof out, "{}<%s - Team Name (e.g. Falkirk)>{} qualify from {}<%s - European Championships Name>{} group",
                  a.cls, a.cls, name.cls, name.cls, a.text, name.text);
    else
      format_text(out, sizeof out,
                  "{}<%s - Team Name (e.g. Falkirk)>{} fail to qualify from {}<%s - European Championships Name>{} group",
                  a.cls, a.cls, name.cls, name.cls, a.text, name.text);
    // The same order as elsewhere: the message first, then links whose keys are the very strings
    // that were formatted into it.
    set_message(text, out);
    link_result_club(text, a.text, club);
    link_result_comp(text, name.text, comp);
    return;
  }
  // The group is named from its round code in the same way as a round, and its class is looked up
  // with the same style so that the two agree.
  char group[100] = "";
  get_fixture_name(group, sizeof group, group_round, ROUND_NAME_FULL);
  const int cg = fixture_name_class(group_round, ROUND_NAME_FULL);
  const TEXT_NAME name = comp_text_name(comp, true);
  if (qualified)
    format_text(out, sizeof out,
                "{}<%s - Team Name(e.g.Falkirk)>{} have qualified from {}<%s - Group Name(e.g.Group A)>{} in the {}<%s - Competition Name(e.g.Champions League)>{}.",
                a.cls, a.cls, cg, cg, name.cls, name.cls, a.text, group, name.text);
  else
    format_text(out, sizeof out,
                "{}<%s - Team Name(e.g.Falkirk)>{} have failed to qualify from {}<%s - Group Name(e.g.Group A)>{} in the {}<%s - Competition Name(e.g.Champions League)>{}.",
                a.cls, a.cls, cg, cg, name.cls, name.cls, a.text, group, name.text);
  set_message(text, out);
  link_result_club(text, a.text, club);
  link_result_comp(text, name.text, comp);
  // The group's view: the competition and the group's round code.
  int32_t target = 0;
  // The competition's id and the group's round code are packed into the single number a link can
  // carry. If there is no competition or the packing fails, the group's name stays as plain text.
  if (comp && pack_stage_link(comp->id, group_round, 0, &target)) link_result(text, group, LINK_COMPETITION_STAGE, target);
}

// Turns a stored cup item back into text. It unpacks the fixture and hands it to the competition
// with the other stored values, so the wording is left to the competition's own club_fate_text().
// It answers 0, with the text untouched, when the item, the text, the competition or the fixture
// is missing.
int cup_result_item_text(const NEWS_ITEM* item, int detailed, COMP_TEXT* text) {
  if (!item || !text) return 0;
  // The item holds only the competition's id, so the object is looked up anew and may no longer be
  // there.
  COMP* comp = comp_object(item->get_param(CUP_NEWS_COMP));
  if (!comp) return 0;
  FIXTURE f;
  // A local copy, because load_fixture_from_news() moves the position forward; the other values
  // are read from their own fixed places.
  int param = CUP_NEWS_FIXTURE;
  if (!load_fixture_from_news(item, &f, &param)) return 0;
  // The result is whatever the competition answers, so a 0 may also come from there.
  return comp->club_fate_text(item->get_param(CUP_NEWS_CLUB), item->get_param(CUP_NEWS_STATUS), 0, 0, &f,
                              item->get_param(CUP_NEWS_QUALITY), item->get_param(CUP_NEWS_HONOURS),
                              item->get_param(CUP_NEWS_NEXT_ROUND), detailed, text);
}
