// How well a person would settle at a club: his fluency there in a language.
#pragma once

struct CLUB;
struct STAFF;

// 0..10. A generated person speaks only his nation's language; a contract with a club of
// his own club's nation gives the familiarity it holds (with use_contract); a club of his
// nations or of their languages, or a language of his nations, gives 10; else the fluency
// he has learnt. With no club only the language counts: 10 for one of his nations', else
// the fluency he has learnt.
int person_club_familiarity(const STAFF* person, const CLUB* club, int language, int use_contract);
