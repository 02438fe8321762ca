#include "verbule/reglages_ling.h"

char16_t ReglagesLing::CarEspaceFine(const ContextePerso*) { return u'\u202F'; }
