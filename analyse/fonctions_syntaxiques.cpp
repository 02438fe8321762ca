// The explanations of the syntactic functions of the words of a kept tree:
// the walk, the composition of one word's text, the note on what a pronoun
// stands for, and the text builders of the relation codes (fixed texts from
// a generated table, the others by tests on the tree).
#include "analyse/fonctions_syntaxiques.h"
#include "analyse/questions_mot_tete.h"

#include <array>
#include <initializer_list>

#include "analyse/contexte_analyse.h"
#include "analyse/coocs_partages.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_arbre.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_verbes.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/preverifications_services.h"
#include "analyse/sarbre.h"
#include "constantes/ensembles_categories.h"
#include "constantes/groupes_categories.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "mots/predicats_ponctuation_limites.h"
#include "constantes/table_mots_fixes.h"
#include "verbule/phrase.h"
#include "verbule/res_analyse.h"

namespace {

using F = typContexteFonction;

// ---- Reading the record ------------------------------------------------------------------------------

SArbre* Tete(Maman* m) { return m && m->mere ? m->mere->noeud : nullptr; }

// The start and end of a node's own word.
int DebutMot(SArbre* n) { return n->mot ? n->mot->DonneDebut() : n->DonneDebut(); }
int FinMot(SArbre* n) { return n->mot ? n->mot->DonneFin() : n->DonneFin(); }

bool MotCategorie(SArbre* n, typCateg c) { return n && n->mot && n->mot->EstCategorie(c); }

bool MotFixe(SArbre* n, NoMotFixe numero) { return n && n->mot && n->mot->EstMotFixe(numero); }

void Cite(F& f, SArbre* x, std::uint16_t mode) {
  if (!x) return;
  f.MetsMotEnAttente(x->DonneNoeudPorteur());
  f.RendsMotEnAttente(mode);
}

// The node announces what follows: syntactic trait 53 or a colon.
bool Annonce(SArbre* n) { return n->ATraitSyntaxique(53) || MotCategorie(n, 185); }

// The degree of a comparison word.
const char* Degre(SArbre* x) {
  if (x->ATrait(1056)) return "supérieur";
  if (x->ATrait(1033)) return "inférieur";
  if (x->ATrait(1024)) return "d’égalité";
  return "relatif";
}

bool EstLienDeCode88(SArbre*, std::uint16_t r) { return r == 88; }

bool EstJourDuMoisDeterminant(SArbre* tete, Maman* m) {
  if (!tete->AInfoFlexionSauf(1711)) return false;
  if (m->relation == 122) return true;
  if (m->relation != 215) return false;
  SArbre* d = tete->DonneDependantGauche(122);
  return d && (d->ATrait(1066) || MotFixe(d, MotFixeChaque) || (d->ATrait(1068) && d->DonneNombreLex() == 1));
}

// ---- Fixed texts -------------------------------------------------------------------------------------

struct MorceauTexte {
  char genre;  // 'L' literal, 'H' the head cited, 'N' the node cited
  const char* texte;
  std::uint16_t mode;
};
struct TexteFixe {
  std::uint16_t code;
  MorceauTexte morceaux[4];
};
constexpr TexteFixe kTextesFixes[] = {
#include "analyse/fonctions_textes_fixes.inc"
};
static_assert(std::size(kTextesFixes) == 107);

const TexteFixe* TrouveTexteFixe(std::uint16_t code) {
  for (const TexteFixe& t : kTextesFixes)
    if (t.code == code) return &t;
  return nullptr;
}

void TexteFixeDuCode(ContexteAnalyse*, Maman* m, F& f) {
  const TexteFixe* t = TrouveTexteFixe(m->relation);
  if (!t) return;
  SArbre* tete = Tete(m);
  for (const MorceauTexte& p : t->morceaux) {
    if (p.genre == 'L')
      f.AjouteTexte(p.texte);
    else if (p.genre == 'H')
      Cite(f, tete, p.mode);
    else if (p.genre == 'N')
      Cite(f, m->noeud, p.mode);
  }
}

void Doublet(ContexteAnalyse*, Maman* m, F& f) {
  f.AjouteTexte("complète le doublet avec le ").AjouteTexte(m->noeud->DonneGenreLex() == 2 ? "féminin" : "masculin");
}

void PersonnePredominante(ContexteAnalyse*, Maman* m, F& f) {
  f.AjouteTexte(m->noeud->DonneNombreLex() == 1 ? "Personne prédominante" : "Personnes prédominantes");
  f.AjouteTexte(" dans le déroulement de l’action");
}

void SeparationNumero(ContexteAnalyse*, Maman* m, F& f) {
  const bool numero = m->relation == 321 && m->mere && m->mere->relation == 205;
  f.AjouteTexte(numero ? "sépare le numéro du nom de la voie de circulation" : "indique une pause brève à l’oral");
}

void PrecisionQualifiante(ContexteAnalyse*, Maman* m, F& f) {
  if (Tete(m)) f.AjouteTexte("apporte une précision en qualifiant le terme qui précède");
}

// ---- Builders that test the tree ---------------------------------------------------------------------

// Codes 0, 1, 2, 9, 10, 15, 327, 328: the node described by itself.
void Racine(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* n = m->noeud;
  if (n->EstVerbe()) {
    if (n->DonneDependantGauche(254))
      f.AjouteTexte(" constituant l’élément présenté");
    else if ((n->DonneCategorie() == 724 || n->DonneCategorie() == 725) && n->DonneTraitsVerbaux() == 16)
      f.AjouteTexte("constitue un des éléments du segment analysé");
    return;
  }
  const typCateg c = n->DonneCategorie();
  if (MotCategorie(n, 180) || MotCategorie(n, 183) || MotCategorie(n, 184) || MotCategorie(n, 185) ||
      MotCategorie(n, 187))
    f.AjouteTexte("ponctue le texte");
  else if (n->DonneDependantGauche(254))
    f.AjouteTexte("noyau de l’élément présenté");
  else if (n->DonneDependant(190) || c == 292 || c == 306 || c == 511)
    f.AjouteTexte("en apostrophe (interpelle une personne)");
  else if (n->DonneDependant(319))
    f.AjouteTexte("indique la ville de destination");
  else if (n->DonneDependant(205))
    f.AjouteTexte("nom générique de la voie de circulation");
  else if (MotCategorie(n, 714))
    f.AjouteTexte(" ajoute un lien cliquable vers des publications associées");
  else if (!MotCategorie(n, 45) || n->EstSansDependantPropre(false))
    f.AjouteTexte("constitue un des éléments du segment analysé");
  else
    f.AjouteTexte("noyau du groupe nominal");
}

// Codes 3, 156, 161, 167, 219: coordinators.
void Coordonnants(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* tete = Tete(m);
  if (!tete) return;
  SArbre* n = m->noeud;
  if (MotCategorie(n, 163) || n->DonneCategorie() == 270) {
    f.AjouteTexte("indique que l’énumération pourrait se poursuivre");
  } else if (CommenceLaPhrase(n)) {
    f.AjouteTexte("coordonne ce qui suit");
  } else {
    f.AjouteTexte("coordonne ");
    if (tete->EstCoordinationGenre1()) f.AjouteTexte("implicitement ");
    f.AjouteTexte("les éléments de gauche et de droite");
  }
}

// Modifiers.
void Modificateurs(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* tete = Tete(m);
  if (!tete) return;
  SArbre* n = m->noeud;
  switch (m->relation) {
    case 18:
      if (SArbre* i = tete->DonneIntroducteur()) {
        f.AjouteTexte("modifie ");
        Cite(f, i, 2049);
        return;
      }
      break;
    case 35:
      if (SArbre* l = tete->DonneDependantGauche(244)) {
        f.AjouteTexte("modifie ");
        Cite(f, l, 1);
        f.AjouteTexte(" ");
        Cite(f, tete, 1);
      }
      return;
    case 42:
      if ((MotFixe(n, MotFixeTTC) || MotFixe(n, MotFixeHT)) && tete->DonneDependant(199)) {
        f.AjouteTexte("indique si la taxe est incluse ou non dans le montant");
        return;
      }
      if (MotCategorie(n, 35) && n->ATrait(1016)) {
        f.AjouteTexte("marque l’approximation");
        return;
      }
      break;
    case 317:
      if (n->DonneCategorie() == 36) {
        if (MotFixe(n, MotFixeAussi)) {
          f.AjouteTexte("confère à ");
          Cite(f, tete, 7);
          f.AjouteTexte(" un degré d’égalité dans la comparaison");
        } else {
          f.AjouteTexte("modifie ");
          Cite(f, tete, 7);
          f.AjouteTexte(" et implique une comparaison");
        }
        return;
      }
      if (n->DonneCategorie() == 37) {
        f.AjouteTexte("modifie ");
        Cite(f, tete, 2055);
        f.AjouteTexte(" et implique généralement une conséquence");
        return;
      }
      break;
    default:
      break;
  }
  f.AjouteTexte("modifie ");
  Cite(f, tete, 2055);
}

// Complements.
void Complements(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* tete = Tete(m);
  if (!tete) return;
  SArbre* n = m->noeud;
  if (Annonce(n)) {
    f.AjouteTexte("annonce le complément ");
    Cite(f, tete, 18439);
    return;
  }
  if (tete->EstVerbe()) {
    SArbre* x = m->relation == 272 ? tete->DonneDependantGauche(295) : nullptr;
    f.AjouteTexte("complément de ");
    Cite(f, x ? x : tete, 7);
    return;
  }
  if (n->DonneCategorie() == 406 && n->EstCategPronomDemonstratifCaOuMotCeciOuMotCela() &&
      (tete->DonneCategorie() == 436 || tete->DonneCategorie() == 327) &&
      (tete->AInfoFlexion(1862) || tete->ATrait(1017))) {
    SArbre* i = tete->DonneIntroducteur();
    if (i && MotCategorie(i, 8) && !i->ATrait(1249)) {
      f.AjouteTexte("désigne l’évènement qui s’est produit ");
      Cite(f, i, 1);
      f.AjouteTexte(" ");
      Cite(f, tete, 5);
      return;
    }
  }
  if (MotCategorie(tete, 45) && tete->DonneDependant(205) && EstCategorieDansGroupe(n->DonneCategorie(), 635)) {
    f.AjouteTexte("nom spécifique de la voie de circulation");
    return;
  }
  if (ArbreEstSymboleEtInfoFlexion1717(tete) && tete->DonneDependant(199)) {
    f.AjouteTexte("compose en partie le montant d’argent");
    return;
  }
  f.AjouteTexte("complément ");
  Cite(f, tete, 18439);
}

// Adverbial complements.
void ComplementsAdverbiaux(ContexteAnalyse* c, Maman* m, F& f) {
  SArbre* tete = Tete(m);
  if (!tete) return;
  SArbre* n = m->noeud;
  const typCateg cat = n->DonneCategorie();
  if (Annonce(n)) {
    f.AjouteTexte("annonce le ").AjouteTexte("complément adverbial de ");
    Cite(f, tete, 7);
    return;
  }
  if (EstCategorieDansGroupe(cat, 619)) {
    SArbre* d = tete->DonneDependantDroite(28);
    if (d && d->DonneCategorie() == 342) {
      f.AjouteTexte("complément ");
      Cite(f, tete, 18439);
      return;
    }
  }
  if (cat == 339) {
    f.AjouteTexte("exprime une opposition, une restriction ou une précision");
    return;
  }
  if (cat == 313) {
    f.AjouteTexte("exprime le côté négatif de l’alternative");
    return;
  }
  if (cat == 290) {
    f.AjouteTexte("apporte des précisions sur l’information déjà mentionnée");
    return;
  }
  if (cat == 38 && MotFixe(tete, MotFixeEtreV) && m->relation == 57 && !tete->DonneDependant(50)) {
    f.AjouteTexte("attribut ");
    Cite(f, tete, 18439);
    return;
  }
  if (tete->ATraitSyntaxique(1) && tete->EstFormeComposee() && m->relation == 64 && cat == 35 && n->ATrait(374) &&
      n->EstImmediatementAvant(tete, false)) {
    f.AjouteTexte("modifie le participe passé ");
    Cite(f, tete, 7);
    return;
  }
  f.AjouteTexte("complément adverbial de ");
  const char* genre = nullptr;
  if (EstCategorieDansGroupe(cat, 634) || n->EstAnneeApresEnOuDepuis()) {
    genre = "temps de ";
  } else if ((c && c->EvalueComplementPrepositionnel(n, true, false, nullptr, false)) || cat == 434 ||
             n->DonneDependantGauche(205)) {
    genre = "lieu de ";
  } else if (MotCategorie(n, 35)) {
    const bool i1677 = n->AInfoFlexion(1677), t1037 = n->ATrait(1037), i1862 = n->AInfoFlexion(1862);
    const bool autres = n->ATrait(1015) || n->ATrait(1017) || n->ATrait(1022) || n->ATrait(1036);
    const int nb = i1677 + t1037 + i1862 + autres;
    if (nb == 1 && i1677)
      genre = "lieu de ";
    else if (nb == 1 && t1037)
      genre = "manière de ";
    else if (nb == 1 && i1862)
      genre = "temps de ";
  }
  f.AjouteTexte(genre);
  Cite(f, tete, 7);
  if (cat == 498) f.AjouteTexte(", suggérant l’exclusivité ou l’insuffisance");
}

// Codes 19, 20, 65, 235: degree and comparison.
void DegreEtComparaison(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* tete = Tete(m);
  if (!tete) return;
  SArbre* n = m->noeud;
  const std::uint16_t mode = m->relation == 20 ? 7 : 5;
  if (m->relation == 19) {
    f.AjouteTexte("indique que ");
    Cite(f, tete, 7);
    f.AjouteTexte(" est en rapport proportionnel ou inversement proportionnel avec le reste de l’énoncé");
    return;
  }
  if (m->relation == 65 && (MotFixe(n, MotFixeAussi) ||
                            (n->DonneCategorie() == 36 && n->ATrait(1056) && n->DonneDependantGauche(25) &&
                             tete->EstVerbe() && DebutMot(tete) >= FinMot(n) && tete->DonneTraitsVerbaux() != 16))) {
    f.AjouteTexte("complément adverbial de ");
    Cite(f, tete, 7);
    return;
  }
  if (n->DonneCategorie() == 36) {
    f.AjouteTexte("confère à ");
    Cite(f, tete, mode);
    f.AjouteTexte(" un degré ").AjouteTexte(Degre(n)).AjouteTexte(" dans la comparaison");
  } else if (n->DonneCategorie() == 37) {
    if (m->relation == 235) {
      f.AjouteTexte("confère à ");
      Cite(f, tete, 5);
      f.AjouteTexte(" un degré d’égalité dans la comparaison");
    } else {
      f.AjouteTexte("modifie ");
      Cite(f, tete, mode);
      f.AjouteTexte(" et implique généralement une ").AjouteTexte(n->ATrait(1032) ? "conséquence" : "cause");
    }
  } else {
    f.AjouteTexte("complément adverbial de ");
    Cite(f, tete, 7);
  }
}

// Codes 21, 22.
void Incidents(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* tete = Tete(m);
  if (!tete) return;
  SArbre* n = m->noeud;
  const typCateg cat = n->DonneCategorie();
  if (cat == 175) {
    f.AjouteTexte("introduit ");
    Cite(f, tete, 5);
    f.AjouteTexte(" (et signifie «et même»)");
  } else if (cat == 152 || cat == 173 || MotFixe(n, MotFixeDoncAdv)) {
    f.AjouteTexte("introduit ");
    Cite(f, tete, 5);
    f.AjouteTexte(" pour apporter une explication à ce qui précède");
  } else if (cat != 21 && (n->ATrait(1026) || n->ATrait(1027) || n->ATrait(3495))) {
    f.AjouteTexte("met l’accent sur ");
    Cite(f, tete, 5);
  } else if (DebutMot(tete) < FinMot(n)) {
    f.AjouteTexte("élément incident");
  } else {
    f.AjouteTexte("introduit ");
    Cite(f, tete, 5);
  }
}

void Code30(ContexteAnalyse*, Maman* m, F& f) {
  if (MotFixe(m->noeud, MotFixePireAdj) || MotFixe(m->noeud, MotFixeMieuxAdvCompar))
    f.AjouteTexte("élément incident (sert à énoncer un commentaire personnel)");
  else
    f.AjouteTexte("complément adverbial");
}

// Codes 36, 258, 259.
void ReprisesDuSujet(ContexteAnalyse* c, Maman* m, F& f) {
  SArbre* tete = Tete(m);
  if (!tete) return;
  SArbre* n = m->noeud;
  if (n->DonnePersonne() == 2 && MotCategorie(n, 109) && n->EstEnonceIndependant(c)) {
    f.AjouteTexte("en apostrophe (interpelle une personne)");
  } else if (SArbre* s = tete->DonneDependant(295)) {
    f.AjouteTexte("reprend le sujet ");
    Cite(f, s, 5);
  } else if (tete->DonneTraitsVerbaux() == 8) {
    f.AjouteTexte("reprend «");
    f.AjouteTexte(tete->DonnePersonne() == 1 ? "nous" : tete->DonneNombreLex() == 1 ? "tu" : "vous");
    f.AjouteTexte("», sujet sous-entendu de ");
    Cite(f, tete, 7);
  } else {
    f.AjouteTexte(tete->DonneTraitsVerbaux() == 16 ? "reprend le sujet sous-entendu du verbe"
                                                   : "reprend le sujet du verbe");
  }
}

// Appositions.
void Appositions(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* tete = Tete(m);
  if (!tete) return;
  SArbre* n = m->noeud;
  if (EstCardinalDifferentDeUn(n)) {
    if (MotCategorie(tete, 45) && tete->AInfoFlexionSauf(1711)) {
      f.AjouteTexte("indique l’année de la date");
    } else if (MotCategorie(tete, 109)) {
      f.AjouteTexte("apposé ");
      Cite(f, tete, 34817);
    } else {
      f.AjouteTexte("mis en apposition");
    }
    return;
  }
  if ((MotCategorie(n, 68) || (MotCategorie(n, 45) && n->MotCommenceParMajuscule())) && MotCategorie(tete, 45)) {
    f.AjouteTexte(tete->DonneDependant(205) ? "nom spécifique de la voie de circulation" : "mis en apposition");
    return;
  }
  if (tete->EstVerbe() && MotCategorie(n, 121)) {
    f.AjouteTexte("s’appose à la proposition qui précède");
    return;
  }
  if (n->DonneCategorie() == 709) {
    f.AjouteTexte("termine le nom de la raison sociale");
    return;
  }
  f.AjouteTexte("s’appose ");
  Cite(f, tete, 34817);
}

// Codes 43, 134.
void AppositionsIndirectes(ContexteAnalyse* c, Maman* m, F& f) {
  SArbre* p = m->relation == 43 && c ? c->TrouveSujetDuParticipe(m) : nullptr;
  if (p && !p->EstVerbe()) {
    f.AjouteTexte("s’appose indirectement");
    if (m->noeud->DonneCategorie() != 224) f.AjouteTexte(" (c’est-à-dire avec des virgules)");
    f.AjouteTexte(" à ");
    Cite(f, p, 7);
  } else {
    f.AjouteTexte("mis en apposition");
  }
}

void Code46(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* tete = Tete(m);
  if (!tete) return;
  f.AjouteTexte(tete->ATrait(1211) ? "indique l’arrondissement" : "mis en apposition pour indiquer le rang");
}

// Code 50: attribute of the subject.
void AttributDuSujet(ContexteAnalyse* c, Maman* m, F& f) {
  SArbre* tete = Tete(m);
  if (!tete) return;
  if (tete->DonneCategorie() == 351 && m->mere->relation == 51) {
    SArbre* g = m->mere->mere ? m->mere->mere->noeud : nullptr;
    SArbre* cod = g ? g->DonneDependant(81) : nullptr;
    if (cod) {
      f.AjouteTexte("attribut de ");
      Cite(f, cod, 5);
      f.AjouteTexte(", qui est complément d’objet direct de ");
      Cite(f, g, 7);
    } else {
      f.AjouteTexte("attribut du complément d’objet direct de ");
      Cite(f, g, 7);
    }
    return;
  }
  SArbre* s = c ? c->TrouveSujet(m->mere) : nullptr;
  SArbre* x = s ? tete->DonneDependant(295) : nullptr;
  if (x) {
    if (ArbreEstVerbalInfinitifOuCategVerbale(x)) {
      f.AjouteTexte("attribut de la proposition sujet dont ");
      Cite(f, x, 7);
      f.AjouteTexte(" est le noyau");
    } else {
      f.AjouteTexte("attribut du sujet ");
      Cite(f, x, 5);
    }
  } else if (s) {
    if (s->EstVerbe() && s->DonneTraitsVerbaux() == 8) {
      f.AjouteTexte("attribut du sujet sous-entendu de ");
      Cite(f, tete, 7);
    } else {
      f.AjouteTexte("attribut de ");
      Cite(f, s, 5);
      f.AjouteTexte(", qui est l’agent de ");
      Cite(f, tete, 7);
    }
  } else {
    f.AjouteTexte("attribut de l’agent sous-entendu de ");
    Cite(f, tete, 7);
  }
}

// Codes 51, 303: attribute of the object.
void AttributDuComplement(ContexteAnalyse* c, Maman* m, F& f) {
  SArbre* tete = Tete(m);
  if (!tete) return;
  if (Annonce(m->noeud)) {
    f.AjouteTexte("annonce l’attribut du complément d’objet direct de ");
    Cite(f, tete, 7);
    return;
  }
  if (SArbre* cod = tete->DonneDependant(81)) {
    f.AjouteTexte("attribut de ");
    Cite(f, cod, 5);
    f.AjouteTexte(", qui est complément d’objet direct de ");
    Cite(f, tete, 7);
    return;
  }
  if (MotFixe(tete, MotFixeFalloir)) {
    if (SArbre* r = tete->DonneDependant(297)) {
      f.AjouteTexte("attribut de ");
      Cite(f, r, 5);
      f.AjouteTexte(", qui est sujet réel de ");
      Cite(f, tete, 7);
    } else {
      f.AjouteTexte("attribut");
    }
    return;
  }
  if (tete->DonneCategorie() == 208) {
    SArbre* p = c ? c->TrouveSujetDuParticipe(m->mere) : nullptr;
    f.AjouteTexte(p ? "attribut de " : "attribut");
    Cite(f, p, 5);
    return;
  }
  if (!tete->ATraitSyntaxique(1)) {
    f.AjouteTexte("attribut");
    return;
  }
  const bool rendre = MotFixe(tete, MotFixeRendre);
  if ((tete->DonneTraitsVerbaux() & 0x38) == 0) {
    SArbre* z = tete->DonneDependant(295);
    if (!z) {
      f.AjouteTexte("attribut");
      return;
    }
    f.AjouteTexte("attribut du sujet passif ");
    Cite(f, z, 5);
    if (rendre) {
      f.AjouteTexte(".");
    } else {
      f.AjouteTexte("; ce sujet, à la voix active, correspond au complément d’objet direct de ");
      Cite(f, tete, 2);
    }
    return;
  }
  SArbre* s = c ? c->TrouveSujet(m->mere) : nullptr;
  if (!s) {
    f.AjouteTexte("attribut de l’agent sous-entendu de ");
    Cite(f, tete, 7);
    return;
  }
  f.AjouteTexte("attribut de ");
  Cite(f, s, 5);
  f.AjouteTexte(", qui est l’agent de ");
  Cite(f, tete, 7);
  if (rendre) {
    f.AjouteTexte(".");
  } else {
    f.AjouteTexte("; cet agent, à la voix active, correspond au complément d’objet direct de ");
    Cite(f, tete, 2);
  }
}

void Auxiliaire52(ContexteAnalyse*, Maman* m, F& f) {
  if (SArbre* tete = Tete(m)) m->noeud->DecritAuxiliaire(tete, f);
}

void Auxiliaire53(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* tete = Tete(m);
  if (!tete) return;
  if (SArbre* d = tete->DonneDependant(54)) {
    f.AjouteTexte("auxiliaire de l’auxiliaire ");
    Cite(f, d, 2);
  } else if (tete->ATraitSyntaxique(1)) {
    f.AjouteTexte("auxiliaire passif de ");
    Cite(f, tete, 1);
  } else {
    f.AjouteTexte("auxiliaire du participe passé ");
    Cite(f, tete, 2);
  }
}

void Auxiliaire54(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* tete = Tete(m);
  if (!tete) return;
  if (SArbre* d = tete->DonneDependant(53)) {
    f.AjouteTexte("auxiliaire de l’auxiliaire ");
    Cite(f, d, 2);
  } else {
    f.AjouteTexte("sert d’auxiliaire");
  }
}

void Code56(ContexteAnalyse*, Maman* m, F& f) {
  f.AjouteTexte("s’intercale entre ");
  switch (m->noeud->DonneCategorie()) {
    case 264:
      f.AjouteTexte("accolades");
      break;
    case 266:
      f.AjouteTexte("crochets");
      break;
    case 267:
      f.AjouteTexte("parenthèses");
      break;
    case 265:
      f.AjouteTexte("les symboles \vG<\vg et \vG>\vg");
      break;
    default:
      f.AjouteTexte("tirets");
      break;
  }
  f.AjouteTexte(" dans le texte pour ajouter de l’information");
}

void ObjetIndirect(ContexteAnalyse*, Maman* m, F& f) {
  if (Annonce(m->noeud)) f.AjouteTexte("annonce le ");
  f.AjouteTexte("complément d’objet indirect de ");
  Cite(f, Tete(m), 7);
}

void Code86(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* tete = Tete(m);
  if (!tete) return;
  if (m->noeud->DonneCategorie() == 35) {
    f.AjouteTexte("marque l’antériorité de l’action qui suit par rapport à l’action décrite par le verbe principal");
  } else {
    f.AjouteTexte("complément ");
    Cite(f, tete, 18439);
  }
}

void Code96(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* tete = Tete(m);
  if (!tete) return;
  if (SArbre* cod = tete->DonneDependantDroite(81)) {
    f.AjouteTexte("complément ");
    Cite(f, cod, 18439);
  } else {
    f.AjouteTexte("complément du nom");
  }
}

void Code97(ContexteAnalyse* c, Maman* m, F& f) {
  SArbre* tete = Tete(m);
  if (!tete) return;
  if (SArbre* p = c ? c->TrouveSujetDuParticipe(m) : nullptr) {
    f.AjouteTexte("complément ");
    Cite(f, p, 18439);
  } else {
    f.AjouteTexte("complément de ");
    Cite(f, tete, 7);
  }
}

void EpitheteDetachee(ContexteAnalyse* c, Maman* m, F& f) {
  f.AjouteTexte("épithète détachée");
  if (SArbre* p = c ? c->TrouveSujetDuParticipe(m) : nullptr) {
    f.AjouteTexte(" modifiant ");
    Cite(f, p, 2053);
  }
}

// Introducers.
void Introducteurs(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* tete = Tete(m);
  if (!tete) return;
  SArbre* n = m->noeud;
  if (tete->EstVerbe()) {
    f.AjouteTexte("introduit la proposition dont ");
    Cite(f, tete, 7);
    f.AjouteTexte(" est le noyau");
    return;
  }
  if (ArbreEstCategNoeud369EtCategPronomRelatifQuoi(tete)) {
    f.AjouteTexte("introduit ");
    Cite(f, tete, 1);
    return;
  }
  if (DebutMot(tete) < FinMot(n)) {
    f.AjouteTexte("modifie ");
    Cite(f, tete, 7);
    return;
  }
  if (n->mot && n->MotDrapeauMorpho0()) {
    f.AjouteTexte("introduit et détermine ");
    Cite(f, tete, 7);
    return;
  }
  const std::uint16_t code = m->relation;
  const bool court = (code == 244 || code == 245 || code == 249) &&
                     tete->DependantsGaucheTousParmiCodes(false, {code, 252}) && tete->FinitAvecSonMot(true);
  if (MotCategorie(tete, 35)) {
    if (n->DonneCategorie() == 376) {
      f.AjouteTexte("introduit la proposition averbale");
      return;
    }
    f.AjouteTexte("introduit ").AjouteTexte(court ? "l’adverbe " : "le groupe adverbial dont ");
  } else if (MotCategorie(tete, 45)) {
    f.AjouteTexte("introduit ").AjouteTexte(court ? "le nom " : "le groupe nominal dont ");
  } else if (MotCategorie(tete, 51)) {
    f.AjouteTexte("introduit ").AjouteTexte(court ? "l’adjectif " : "le groupe adjectival dont ");
  } else if (MotCategorie(tete, 68)) {
    f.AjouteTexte("introduit le nom propre ");
    Cite(f, tete, 7);
    return;
  } else {
    f.AjouteTexte("introduit ");
    if (!court) f.AjouteTexte("le groupe dont ");
  }
  Cite(f, tete, 7);
  if (!court) f.AjouteTexte(" est le noyau");
}

void Symboles(ContexteAnalyse*, Maman* m, F& f) {
  if (MotCategorie(m->noeud, 191)) {
    f.AjouteTexte("symbole pouvant avoir diverses fonctions dans la phrase");
  } else if (MotFixe(m->noeud, MotFixeEgal)) {
    f.AjouteTexte("indique une égalité ");
  } else {
    f.AjouteTexte("accompagne ");
    Cite(f, Tete(m), 1);
  }
}

void FinDeLaPhrase(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* tete = Tete(m);
  if (!tete) return;
  const bool enonce = tete->DonneCategorie() == 321 || tete->DonneCategorie() == 248 || tete->DonneDependant(254);
  f.AjouteTexte("marque la fin de ").AjouteTexte(enonce ? "l’énoncé" : "la phrase");
}

// Codes 122, 131: determiners.
void Determinants(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* tete = Tete(m);
  if (!tete) return;
  SArbre* n = m->noeud;
  if (MotCategorie(n, 71) || MotCategorie(n, 69)) {
    if (EstJourDuMoisDeterminant(tete, m)) {
      f.AjouteTexte("indique le jour du mois");
    } else {
      f.AjouteTexte("détermine et quantifie ");
      Cite(f, tete, 2055);
    }
  } else if (MotCategorie(n, 55) && (n->ATrait(992) || n->ATrait(994))) {
    f.AjouteTexte("détermine ");
    Cite(f, tete, 2055);
    if (n->ATrait(994))
      f.AjouteTexte(" et implique généralement une ").AjouteTexte(n->ATrait(1032) ? "conséquence" : "cause");
    else
      f.AjouteTexte(" et lui confère un degré ").AjouteTexte(Degre(n)).AjouteTexte(" dans la comparaison");
  } else if (tete->DonneCategorie() == 286 && tete->EstVerbe()) {
    f.AjouteTexte("détermine l’adverbe comparatif");
  } else {
    f.AjouteTexte("détermine ");
    Cite(f, tete, 2055);
  }
}

void Code123(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* g = m->mere && m->mere->mere ? m->mere->mere->noeud : nullptr;
  if (g) {
    f.AjouteTexte("détermine ");
    Cite(f, g, 2055);
  } else {
    f.AjouteTexte("introduit ");
    Cite(f, Tete(m), 2055);
  }
}

void Code127(ContexteAnalyse*, Maman* m, F& f) {
  if (!m->mere) return;
  SArbre* tete = m->mere->noeud;
  if (m->mere->relation != 122) {
    f.AjouteTexte("constitue un des éléments du segment analysé");
  } else if (tete) {
    if (tete->DonneGenreLex() == 2) {
      f.AjouteTexte("forme avec ");
      Cite(f, tete, 1);
      f.AjouteTexte(" un déterminant partitif");
    } else if (SArbre* g = m->mere->mere ? m->mere->mere->noeud : nullptr) {
      f.AjouteTexte("détermine ");
      Cite(f, g, 2055);
    } else {
      f.AjouteTexte("constitue un des éléments du segment analysé");
    }
  }
}

void Code135(ContexteAnalyse*, Maman* m, F& f) {
  f.AjouteTexte("complément");
  if (SArbre* tete = Tete(m)) {
    f.AjouteTexte(" de ");
    Cite(f, tete, 7);
  }
}

void Annonces(ContexteAnalyse*, Maman* m, F& f) {
  const bool annonce = MotCategorie(m->noeud, 185) || ArbreEstTiretOuSymboleTiret(m->noeud);
  f.AjouteTexte(annonce ? "annonce ce qui suit" : "indique une égalité");
}

void CommentairesPersonnels(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* n = m->noeud;
  const typCateg cat = n->DonneCategorie();
  if (cat == 349)
    f.AjouteTexte("complément adverbial de temps");
  else if (cat == 341)
    f.AjouteTexte("sert à énoncer un commentaire personnel");
  else if (cat == 35 && !n->ATrait(1025) && n->EstSansMarquesAppariees())
    f.AjouteTexte("complément");
  else
    f.AjouteTexte("élément incident (sert à énoncer un commentaire personnel)");
}

void Code148(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* n = m->noeud;
  if (n->DonneCategorie() == 180 && n->ATrait(1234))
    f.AjouteTexte("information liée à quelque chose qui a déjà été mentionné");
  else if (MotCategorie(n, 191))
    f.AjouteTexte("indique qu’il s’agit d’une note ou que l’énoncé est agrammatical");
  else
    f.AjouteTexte("sert à identifier une section ou les divers éléments d’une liste");
}

// Codes 150, 151: epithets.
void Epithetes(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* tete = Tete(m);
  if (!tete) return;
  SArbre* n = m->noeud;
  if (n->ATrait(996) && DebutMot(n) >= FinMot(tete) && MotCategorie(tete, 68)) {
    f.AjouteTexte("indique la direction");
  } else if (n->ATrait(1417) || n->ATrait(2151)) {
    f.AjouteTexte("termine le nom de la raison sociale");
  } else if (n->DonneCategorie() == 112) {
    f.AjouteTexte("marque une insistance sur ");
    Cite(f, tete, 7);
  } else {
    f.AjouteTexte("épithète ");
    Cite(f, tete, 18439);
  }
}

// Code 170: locutions.
void Locutions(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* tete = Tete(m);
  if (!tete) return;
  if (tete->DonneCategorie() == 153) {
    f.AjouteTexte("complément adverbial de ");
    Cite(f, tete, 7);
    return;
  }
  f.AjouteTexte("complète la locution ");
  const typCateg c = tete->mot ? tete->mot->DonneCategorie() : 0;
  if (c == 16 || c == 17 || c == 10) {
    f.AjouteTexte("conjonctive ");
  } else if (tete->ATrait(2030)) {
    f.AjouteTexte("conjonctive");
    return;
  } else if (EstCategorieDeterminantDe(c) || c == 101) {
    f.AjouteTexte("déterminative ");
  } else if (EstCategoriePrepositionA(c) || EstCategoriePrepositionDe(c)) {
    f.AjouteTexte("prépositionnelle ");
  } else if (c == 36 || c == 35 || tete->DonneCategorie() == 498) {
    f.AjouteTexte("adverbiale  ");
  } else if (c == 76) {
    f.AjouteTexte("numérale ");
    Cite(f, tete, 6);
    return;
  } else if (c == 75) {
    f.AjouteTexte("numérale ordinale ");
    Cite(f, tete, 6);
    return;
  }
  Cite(f, tete, 1);
}

// Codes 176 to 179.
void Relatifs(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* tete = Tete(m);
  if (!tete) return;
  if (m->noeud->ATraitSyntaxique(11)) {
    f.AjouteTexte("complément interrogatif");
  } else if (m->relation == 177 || m->relation == 179) {
    f.AjouteTexte("complément (pris en charge par ");
    Cite(f, tete, 7);
    f.AjouteTexte(")");
  } else {
    f.AjouteTexte("introduit la relative");
  }
}

void Code189(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* tete = Tete(m);
  if (!tete) return;
  if (EstCategorieDansGroupe(tete->DonneCategorie(), 632)) {
    f.AjouteTexte("s’appose ");
    Cite(f, tete, 34823);
    f.AjouteTexte(" (pour en décrire chaque élément particulier)");
  } else {
    f.AjouteTexte("décrit chaque élément de l’ensemble mentionné précédemment");
  }
}

void Code199(ContexteAnalyse*, Maman* m, F& f) {
  if (m->noeud->AInfoFlexion(1703)) {
    f.AjouteTexte("modifie ");
    Cite(f, Tete(m), 2049);
  } else {
    f.AjouteTexte("indique le montant d’argent");
  }
}

void Code201(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* n = m->noeud;
  if (MotFixe(n, MotFixeNonAdv)) {
    f.AjouteTexte(n->TrouveMotSuivant(EstCategSigneDePonctuation180EtTrait1233) ? "exprime une demande de confirmation."
                                                                                : "sert à nier la phrase qui précède.");
  } else if (MotCategorie(n, 21) || MotCategorie(n, 30)) {
    f.AjouteTexte("sert à nier la phrase qui précède.");
  } else if (n->ATrait(3679)) {
    f.AjouteTexte("sert à approuver la phrase qui précède.");
  } else if (MotFixe(n, MotFixeSiAdvCorrel)) {
    f.AjouteTexte("sert à nier la phrase (normalement négative) qui précède.");
  } else {
    f.AjouteTexte("sert à établir un lien logique avec la phrase qui précède");
  }
}

void Code215(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* tete = Tete(m);
  if (!tete) return;
  if (EstJourDuMoisDeterminant(tete, m)) {
    f.AjouteTexte("indique le jour du mois");
  } else {
    f.AjouteTexte("quantifie ");
    Cite(f, tete, 2055);
  }
}

void Code233(ContexteAnalyse*, Maman* m, F& f) {
  f.AjouteTexte("introduit la proposition corrélative ");
  if (m->noeud->DonneCategorie() == 36) f.AjouteTexte("comparative ");
  f.AjouteTexte("dont ");
  Cite(f, Tete(m), 7);
  f.AjouteTexte(" est le noyau");
}

void Code261(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* tete = Tete(m);
  if (!tete) return;
  const typCateg cat = m->noeud->DonneCategorie();
  const bool correlative = (cat == 468 && !tete->ATraitSyntaxique(17)) || cat == 517;
  f.AjouteTexte(correlative ? "corrélative appelée par " : "point de référence de la comparaison appelée par ");
  Cite(f, tete, 5);
}

void Code265(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* tete = Tete(m);
  if (!tete) return;
  f.AjouteTexte("introduit l’élément corrélatif comparatif ");
  if (DebutMot(m->noeud) < FinMot(tete)) {
    Cite(f, m->noeud, 1);
  } else {
    f.AjouteTexte("appelé par ");
    Cite(f, tete, 5);
  }
}

void Code273(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* tete = Tete(m);
  if (!tete) return;
  SArbre* c = tete->DonneDependant(81);
  if (!c) c = tete->DonneDependant(297);
  if (!c) c = tete->DonneDependant(50);
  f.AjouteTexte(c ? "complément de " : "complément");
  Cite(f, c, 5);
}

void Code278(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* tete = Tete(m);
  if (!tete) return;
  f.AjouteTexte("reprend le ");
  if (SArbre* c = tete->DonneDependant(81)) {
    if (c->mot && c->mot->EstCategorie108Ou146A150()) f.AjouteTexte("pronom ");
    f.AjouteTexte("complément d’objet direct ");
    Cite(f, c, 5);
  } else {
    f.AjouteTexte("complément d’objet direct du verbe ");
    Cite(f, tete, 7);
  }
  f.AjouteTexte(".");
}

void Code279(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* tete = Tete(m);
  if (!tete) return;
  if (!tete->EstVerbe()) {
    f.AjouteTexte("modifie ");
    Cite(f, tete, 7);
  } else if (SArbre* c = tete->DonneDependant(84)) {
    f.AjouteTexte("reprend le pronom complément d’objet indirect ");
    Cite(f, c, 5);
  } else {
    f.AjouteTexte("reprend le pronom complément d’objet indirect du verbe ");
    Cite(f, tete, 7);
  }
}

void Code280(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* tete = Tete(m);
  if (!tete) return;
  if (!tete->EstVerbe()) {
    f.AjouteTexte("modifie ");
    Cite(f, tete, 2);
  } else if (SArbre* c = tete->DonneDependant(287)) {
    f.AjouteTexte("reprend le pronom réfléchi ");
    Cite(f, c, 7);
  } else {
    f.AjouteTexte("reprend le pronom réfléchi complément du verbe ");
    Cite(f, tete, 2);
  }
}

// Codes 281, 282, 312.
void ReprisesInterrogatives(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* tete = Tete(m);
  if (!tete) return;
  SArbre* n = m->noeud;
  if (MotCategorie(n, 63) && MotCategorie(tete, 208)) {
    f.AjouteTexte("reprend le mot qualifié par ");
    Cite(f, tete, 1);
  } else if (SArbre* s = tete->DonneDependant(295)) {
    if (MotFixe(n, MotFixeTu)) {
      f.AjouteTexte("sert de particule interrogative");
    } else {
      f.AjouteTexte("reprend le sujet ");
      Cite(f, s, 5);
    }
  } else if (tete->DonneTraitsVerbaux() == 8) {
    f.AjouteTexte("reprend le sujet sous-entendu de ");
    Cite(f, tete, 7);
  } else {
    f.AjouteTexte("reprend le sujet du verbe");
  }
}

void Code285(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* n = m->noeud;
  f.AjouteTexte("s’appose ");
  Cite(f, Tete(m), 34823);
  f.AjouteTexte(" (dont ");
  Cite(f, n, 1);
  SArbre* r = n->DonneDependant(21);
  if (r && MotCategorie(r, 175))
    f.AjouteTexte(" constitue un élément encore plus fort)");
  else if (r && (MotCategorie(r, 152) || MotCategorie(r, 173)))
    f.AjouteTexte(" constitue une explication)");
  else
    f.AjouteTexte(" constitue un élément particulier)");
}

void Sujet(ContexteAnalyse*, Maman* m, F& f) {
  f.AjouteTexte(MotCategorie(m->noeud, 125) ? "se rapporte à " : "sujet de ");
  Cite(f, Tete(m), 7);
}

void SujetReel(ContexteAnalyse*, Maman* m, F& f) {
  if (Annonce(m->noeud)) f.AjouteTexte("annonce le ");
  f.AjouteTexte("sujet réel de ");
  Cite(f, Tete(m), 7);
}

void Code305(ContexteAnalyse*, Maman* m, F& f) {
  f.AjouteTexte("complément adverbial de ");
  Cite(f, Tete(m), 7);
  if (SArbre* c = m->noeud->DonneDependantDroite(304)) {
    f.AjouteTexte(" (indique la conformité avec ce qui était ");
    Cite(f, c, 1);
    f.AjouteTexte(")");
  }
}

void Code310(ContexteAnalyse*, Maman* m, F& f) {
  SArbre* tete = Tete(m);
  if (!tete) return;
  if (SArbre* s = tete->DonneDependant(295)) {
    f.AjouteTexte("marque une insistance sur le sujet ");
    Cite(f, s, 8);
  } else {
    f.AjouteTexte(tete->DonneTraitsVerbaux() == 8 ? "en apostrophe (interpelle une personne)"
                                                  : "marque une insistance sur le sujet");
  }
}

// ---- The table ---------------------------------------------------------------------------------------

using Tableau = std::array<ConstruitTexteFonction, kNbRelationsFonction>;

void Affecte(Tableau& t, std::initializer_list<int> codes, ConstruitTexteFonction b) {
  for (int c : codes) t[static_cast<std::size_t>(c)] = b;
}

Tableau ConstruitTableau() {
  Tableau t{};
  for (const TexteFixe& x : kTextesFixes) t[x.code] = TexteFixeDuCode;
  Affecte(t, {14}, Doublet);
  Affecte(t, {198}, PersonnePredominante);
  Affecte(t, {321, 322, 323}, SeparationNumero);
  Affecte(t, {324}, PrecisionQualifiante);
  Affecte(t, {0, 1, 2, 9, 10, 15, 327, 328}, Racine);
  Affecte(t, {3, 156, 161, 167, 219}, Coordonnants);
  Affecte(t, {6,   17,  18,  23,  24,  25,  26,  27,  29,  31,  32,  33,  34,  35,  37,  42,  93,
              124, 125, 126, 129, 130, 132, 144, 162, 163, 183, 184, 185, 188, 196, 197, 203, 204,
              208, 210, 211, 216, 223, 226, 246, 251, 255, 256, 257, 276, 289, 313, 314, 316, 317},
          Modificateurs);
  Affecte(t, {7,   28,  38,  49,  71,  87,  88,  89,  90,  91,  92,  94,  98,  99,  114, 115, 116, 117,
              118, 119, 120, 121, 136, 145, 172, 192, 214, 220, 225, 227, 228, 271, 272, 274, 284, 304},
          Complements);
  Affecte(t, {13, 57, 58, 59, 60, 62, 63, 64, 66, 67, 69, 73, 74, 100}, ComplementsAdverbiaux);
  Affecte(t, {19, 20, 65, 235}, DegreEtComparaison);
  Affecte(t, {21, 22}, Incidents);
  Affecte(t, {30}, Code30);
  Affecte(t, {36, 258, 259}, ReprisesDuSujet);
  Affecte(t, {40, 41, 44, 45, 47, 48, 110, 171, 207, 209, 212, 213, 290}, Appositions);
  Affecte(t, {43, 134}, AppositionsIndirectes);
  Affecte(t, {46}, Code46);
  Affecte(t, {50}, AttributDuSujet);
  Affecte(t, {51, 303}, AttributDuComplement);
  Affecte(t, {52}, Auxiliaire52);
  Affecte(t, {53}, Auxiliaire53);
  Affecte(t, {54}, Auxiliaire54);
  Affecte(t, {56}, Code56);
  Affecte(t, {84, 85}, ObjetIndirect);
  Affecte(t, {86}, Code86);
  Affecte(t, {96}, Code96);
  Affecte(t, {97}, Code97);
  Affecte(t, {101, 152, 153, 169, 306}, EpitheteDetachee);
  Affecte(t, {102, 103, 105, 137, 244, 245, 248, 249, 253, 254, 267}, Introducteurs);
  Affecte(t, {107, 108, 109, 300, 301}, Symboles);
  Affecte(t, {113, 238, 239, 240}, FinDeLaPhrase);
  Affecte(t, {122, 131}, Determinants);
  Affecte(t, {123}, Code123);
  Affecte(t, {127}, Code127);
  Affecte(t, {135}, Code135);
  Affecte(t, {138, 139}, Annonces);
  Affecte(t, {147, 155, 191}, CommentairesPersonnels);
  Affecte(t, {148}, Code148);
  Affecte(t, {150, 151}, Epithetes);
  Affecte(t, {170}, Locutions);
  Affecte(t, {176, 177, 178, 179}, Relatifs);
  Affecte(t, {189}, Code189);
  Affecte(t, {199}, Code199);
  Affecte(t, {201}, Code201);
  Affecte(t, {215}, Code215);
  Affecte(t, {233}, Code233);
  Affecte(t, {261}, Code261);
  Affecte(t, {265}, Code265);
  Affecte(t, {273}, Code273);
  Affecte(t, {278}, Code278);
  Affecte(t, {279}, Code279);
  Affecte(t, {280}, Code280);
  Affecte(t, {281, 282, 312}, ReprisesInterrogatives);
  Affecte(t, {285}, Code285);
  Affecte(t, {295}, Sujet);
  Affecte(t, {297, 298, 299}, SujetReel);
  Affecte(t, {305}, Code305);
  Affecte(t, {310}, Code310);
  return t;
}

Maman RecordDuLien(Maman* mere, const LienArbre& l) {
  Maman fille;
  fille.mere = mere;
  fille.noeud = l.dependant;
  fille.relation = l.relation;
  fille.indicateurs = l.indicateurs;
  return fille;
}

}  // namespace

const std::array<ConstruitTexteFonction, kNbRelationsFonction>& TexteFonctionSyntaxique() {
  static const Tableau t = ConstruitTableau();
  return t;
}

bool ArbreEstDansCategoriesListees(SArbre* n) {
  if (!n) return false;
  const typCateg c = n->DonneCategorie();
  return c == 394 || c == 395 || c == 409 || c == 410 || c == 437 || c == 438 || (c >= 452 && c <= 455) || c == 480 ||
         c == 481 || c == 483 || (c >= 485 && c <= 493);
}

// ---- The walk ----------------------------------------------------------------------------------------

void SArbre::CollecteTextesFonction(ContexteAnalyse* contexte, Maman* maman, Tas* tas, bool sansDescendre) {
  if (mot && !mot->EstDrapeauMorpho1()) DonneTexteFonction(contexte, maman, tas);
  if (sansDescendre) return;
  SArbre* porteur = DonneNoeudPorteur();
  for (int i = 0; i < porteur->nbLiens; ++i) {
    Maman fille = RecordDuLien(maman, porteur->liens[i]);
    fille.noeud->CollecteTextesFonction(contexte, &fille, tas, (fille.indicateurs & 0x100) != 0);
  }
}

void SArbre::CollecteTextesFonctionArbre(ContexteAnalyse* contexte, Tas* tas) {
  Maman racine{nullptr, this, 0, 0, 0};
  CollecteTextesFonction(contexte, &racine, tas, false);
}

void Coordonnant::CollecteTextesFonction(ContexteAnalyse* contexte, Maman* maman, Tas* tas, bool sansDescendre) {
  // The members, each made current, under the coordination's own record
  // (marked for a nested coordination); the coordinators and the other own
  // dependants with records of their own.
  VisiteMembres([&](SArbre* membre, bool coordination) {
    Maman m = *maman;
    m.noeud = this;
    m.marque = coordination ? 1 : 0;
    membre->CollecteTextesFonction(contexte, &m, tas, sansDescendre);
    return true;
  });
  if (sansDescendre) return;
  for (int i = 0; i < nbLiens; ++i) {
    if (liens[i].relation == 2) continue;
    Maman fille = RecordDuLien(maman, liens[i]);
    fille.noeud->CollecteTextesFonction(contexte, &fille, tas, (fille.indicateurs & 0x100) != 0);
  }
}

// ---- One word's explanation --------------------------------------------------------------------------

void SArbre::DonneTexteFonction(ContexteAnalyse* contexte, Maman* maman, Tas* tas) {
  const std::uint16_t code = maman->relation;
  // A code beyond the table is never looked up.
  if (code == 10 || code >= kNbRelationsFonction || !mot) return;
  SArbre* n = maman->noeud ? maman->noeud : this;
  typContexteFonction f;
  f.style = 1;
  const bool verbal = n->EstVerbe();
  const std::uint8_t modes = verbal ? n->DonneTraitsVerbaux() : 0;
  if (n->EstCoordination() || n->DonneDependant(12)) f.AjouteTexte("élément coordonné; ");
  if (n->DonneDependantDroite(14))
    f.AjouteTexte("élément ")
        .AjouteTexte(n->DonneGenreLex() == 2 ? "féminin" : "masculin")
        .AjouteTexte(" du doublet; ");
  const typCateg cat = n->DonneCategorie();
  if (verbal && !((cat == 724 || cat == 725) && modes == 16) && code != 242) {
    f.AjouteTexte("noyau de la ");
    if (cat == 514)
      f.AjouteTexte("sous-phrase corrélative");
    else if (cat == 341)
      f.AjouteTexte("prop. incidente");
    else if (ArbreEstDansCategoriesListees(n)) {
      f.AjouteTexte("prop. relative");
      if (modes == 16) f.AjouteTexte(" infinitive");
    } else if (modes == 16)
      f.AjouteTexte("prop. infinitive");
    else if (modes == 32)
      f.AjouteTexte("prop. participiale");
    else if (n->ATraitSyntaxique(11))
      f.AjouteTexte("prop. interrogative");
    else
      f.AjouteTexte("proposition");
    if (code != 0) f.AjouteTexte("; ");
  }
  if (Tete(maman) || code == 0)
    if (ConstruitTexteFonction b = TexteFonctionSyntaxique()[code]) b(contexte, maman, f);
  CtrlCorr* controle = contexte ? contexte->DonneControle() : nullptr;
  const typCateg c = mot->DonneCategorie();
  if (contexte && (mot->AIndicateurs(16) || mot->EstCategorie108Ou146A150() ||
                   (controle && controle->DemandeAntecedents() && (c == 113 || c == 120 || c == 121))))
    contexte->AjouteMisPour(maman, f);
  if (DescrFonction* d = f.CreeDescrFonction(tas, mot->DonneFonction())) mot->MetsFonction(d);
}

// ---- What a pronoun stands for -----------------------------------------------------------------------

void ContexteAnalyse::AjouteMisPour(Maman* maman, typContexteFonction& f) {
  SArbre* n = maman->noeud;
  Mot* w = n ? n->mot : nullptr;
  if (!w || w->EstCategorie(130)) return;
  if (maman->mere && maman->relation != 1) {
    SArbre* r = TrouveReferentDuSujet(n, maman);
    const bool nousVous = MotFixe(n, MotFixeNousPronPers452) || MotFixe(n, MotFixeNsPronPers453) ||
                          MotFixe(n, MotFixeVousPronPers457) || MotFixe(n, MotFixeVsPronPers458);
    const bool referentNousVous = MotFixe(r, MotFixeNousPronPers1411) || MotFixe(r, MotFixeNsPronPers1412) ||
                                  MotFixe(r, MotFixeVousPronPers1415) || MotFixe(r, MotFixeVsPronPers1416);
    if (r && r != n && !(nousVous && referentNousVous)) {
      if (r->EstVerbe() && r->DonneTraitsVerbaux() == 8) {
        if (r->DonneNombreLex() == 1) {
          f.AjouteTexte("; mis pour ").AjouteTexte("«").AjouteTexte("tu").AjouteTexte("»");
          f.AjouteTexte(", sujet sous-entendu de ");
          Cite(f, r, 7);
        }
      } else if (n->PeutEtreMisPour(r)) {
        f.AjouteTexte("; mis pour ");
        Cite(f, r, 5);
        return;
      }
    }
  }
  AjouteNoteAntecedent(w->DonneAnaphore(), f);
}

bool SArbre::PeutEtreMisPour(SArbre* referent) {
  if (!referent || referent == this) return false;
  if (referent->EstVerbe() && (referent->DonneTraitsVerbaux() & 8)) return false;
  return mot && (mot->AIndicateurs(16) || mot->EstCategorie(108) || mot->EstCategorie(148));
}

// ---- Compound tenses ---------------------------------------------------------------------------------

void SArbre::DecritAuxiliaire(SArbre* participe, typContexteFonction& f) {
  if (!participe) return;
  SArbre* d53 = participe->DonneDependant(53);
  SArbre* d54 = participe->DonneDependant(54);
  const bool lien88 = participe->ADependantDroiteAvecRelation(EstLienDeCode88, false);
  const std::uint8_t t = participe->DonneTempsCompose();
  const std::uint8_t m = DonneTraitsVerbaux();
  const bool passif = participe->ATraitSyntaxique(1);
  if (d53) {
    f.AjouteTexte("auxiliaire de l’auxiliaire ");
    Cite(f, d53, 2);
  } else {
    f.AjouteTexte("auxiliaire du participe passé de ");
    Cite(f, participe, 2);
  }
  f.AjouteTexte(", servant à former ");
  switch (t) {
    case 1:
    case 2:
    case 4:
    case 8:
      f.AjouteTexte(lien88 ? "le passif" : "le passif ou à exprimer l’état");
      return;
    case 16:
      if (m == 1 || m == 32) {
        f.AjouteTexte(m == 1 ? "le passé " : "le participe passé ");
        if (!d53) {
          f.AjouteTexte("composé");
        } else if (passif) {
          f.AjouteTexte(d54 ? "surcomposé passif" : "composé passif");
          if (!lien88) f.AjouteTexte(" (ou décrivant un état)");
        } else {
          f.AjouteTexte("surcomposé");
        }
        return;
      }
      if (m == 2)
        f.AjouteTexte("le subjonctif passé");
      else if (m == 4)
        f.AjouteTexte("le conditionnel passé");
      else if (m == 8)
        f.AjouteTexte("l’impératif passé");
      else if (m == 16)
        f.AjouteTexte("l’infinitif passé");
      else
        f.AjouteTexte("le temps du verbe");
      break;
    case 32:
      f.AjouteTexte(m == 2 ? "le subjonctif" : "l’indicatif").AjouteTexte(" plus-que-parfait");
      break;
    case 64:
      f.AjouteTexte("le futur antérieur");
      break;
    case 128:
      f.AjouteTexte("le passé antérieur");
      break;
    default:
      f.AjouteTexte("le temps du verbe");
      break;
  }
  if (d53) {
    if (passif) {
      f.AjouteTexte(d54 ? " surcomposé exprimant le passif" : " exprimant le passif");
      if (!lien88) f.AjouteTexte(" ou décrivant un état");
    } else {
      f.AjouteTexte(" surcomposé");
    }
  }
}
