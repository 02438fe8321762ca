// Interjection, preposition, conjunction, adverb and numeral word predicates.
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_regionalismes_divers.h"

#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_lectures_douteuses.h"

bool EstCategPreposition14(Mot* m) { return m->EstCategorie(14); }
bool EstCategNumeralCardinal(Mot* m) { return m->EstCategorie(71); }
bool EstGroupeCateg730(Mot* m) { return EstCategorieDansGroupe(m->DonneCategorie(), 730); }
bool EstCategPrefixe(Mot* m) { return m->EstCategorie(2); }
bool EstCategSuffixe(Mot* m) { return m->EstCategorie(3); }
bool EstCategNumeralOrdinal74Ou73Ou75(Mot* m) {
  return m->EstCategorie(74) || m->EstCategorie(73) || m->EstCategorie(75);
}

bool EstLocutionAdverbiale(Mot* m) { return m->EstLocution() && m->EstCategorie(35); }
bool EstLocutionAdverbialeProbable(Mot* m) { return EstLocutionAdverbiale(m) && EstLectureProbable(m); }
