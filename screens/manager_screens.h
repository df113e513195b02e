// The dialogs of a manager's own career. The job application has not joined yet: opening
// it answers 0.
#pragma once

struct CLUB;

inline int open_apply_job_dialog(const CLUB*) { return 0; }
