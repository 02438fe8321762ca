// The user's linguistic settings as the framework answers them: the
// characters a correction writes for kinds of space.
//
// Pure functions of the context; any thread that may read the context.
#pragma once

class ContextePerso;

class ReglagesLing {
 public:
  // The thin space of the user's texts (a null context gives the default):
  // the narrow no-break space U+202F, the framework keeping no other choice.
  static char16_t CarEspaceFine(const ContextePerso* contexte);
};
