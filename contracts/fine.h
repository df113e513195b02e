// The register of the managers' disciplinary fines: for each club, how many of its fines
// were judged unjustified. No fine is handed out yet, so every count stays 0 and the object
// is not created; its callers ask for it first.
#pragma once

struct CLUB;

class FINE {
 public:
  // A new season halves the club's count.
  void halve_club_count(const CLUB*) {}
  // A manager leaving the club takes its count with him.
  void reset_club_count(const CLUB*) {}
};

inline FINE* fine_manager = nullptr;
