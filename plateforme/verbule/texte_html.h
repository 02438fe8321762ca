// The framework's conversion of a plain text to HTML for display: markup
// characters escaped, each line break written <br/>. The context and
// language select the display conventions; French (1) has none of its own.
// A pure function: any thread.
#pragma once

#include "kdt/chaine.h"

class ContextePerso;

kdt::ChaineN DonneChaineHTML(const kdt::ChaineN& texte, const ContextePerso& contexte, int langue);
