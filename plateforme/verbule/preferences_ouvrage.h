// The framework's display preferences of dictionary articles: the work
// (article) preferences and the definition preferences that a lexical-query
// interface may recommend for a word before an article is made. The
// framework's article generators of this build read no choice from them, so
// they carry none yet. Plain records owned by their caller.
#pragma once

struct PreferencesOuvrage {};

struct PreferencesDefinition {};
