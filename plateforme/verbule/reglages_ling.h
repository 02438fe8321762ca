// The user's linguistic settings as the framework answers them: the
// characters a correction writes for kinds of space, and whether the neural
// corrections run.
//
// Pure functions of the context; any thread that may read the context. The
// neural-correction switch is set before the analyses of the context start.
#pragma once

class ContextePerso;
struct IdReglage;

class ReglagesLing {
 public:
  // The thin space of the user's texts (a null context gives the default):
  // the narrow no-break space U+202F, the framework keeping no other choice.
  static char16_t CarEspaceFine(const ContextePerso* contexte);
  // Whether the neural corrections (missing words, homophones) run for the
  // user: off unless switched on for that context (false for a null one).
  static bool CorrectionNeuronaleActive(const ContextePerso* contexte);
  static void MetsCorrectionNeuronale(const ContextePerso* contexte, bool active);
  // The setting of the forgotten-attachment alert: none (the default id),
  // the framework declaring no such setting, so the alert always shows.
  static IdReglage IdReglageAntiOupsPiecesJointes();
};
