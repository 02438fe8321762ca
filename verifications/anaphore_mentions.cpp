// The mentions of a complete tree: the gate that tells which links are
// mentions, the builder of a mention record (list mode) or of an owning
// pairing for a node a pattern names (attach mode), the frames of the heads
// around a mention and the mention's profile.
#include <vector>

#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/sarbre.h"
#include "constantes/codes_composes.h"
#include "constantes/ensembles_categories.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_profil_auteur.h"
#include "verifications/anaphore.h"
#include "verifications/anaphore_internes.h"

namespace {

bool EstMot(SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); }
bool EstCateg(SArbre* n, typCateg c) { return n && n->mot && n->mot->EstCategorie(c); }
SArbre* Tete(Maman* l) { return l && l->mere ? l->mere->noeud : nullptr; }
// Index -1 means that the coordination stands as a whole and not on one of its members. The cast
// relies on EstCoordination having been tested first.
bool EstCoordinationEntiere(SArbre* n) {
  return n->EstCoordination() && static_cast<Coordonnant*>(n)->IndiceMembreCourant == -1;
}

// Every dependent is of one of the relations (parentheticals, 321, 322 aside).
bool DependantsParmi(SArbre* n, std::initializer_list<std::uint16_t> codes) {
  return n->DependantsTousParmiCodes(true, codes);
}

}  // namespace

// ---- The gate ------------------------------------------------------------------------------------

bool SArbre::EstDemonstratifReferent() {
  if (!mot || !(mot->EstCategorie(121) || mot->EstCategorie(120))) return false;
  // «ça», «ceci», «cela», «ce» and determiner readings do not refer by themselves: they count only
  // when the node's category is 227.
  if (!EstCategPronomDemonstratifCaOuMotCeciOuMotCela() && !mot->EstCategorie(122) &&
      !mot->EstMotFixe(MotFixeCePronDem1392))
    return true;
  return DonneCategorie() == 227;
}

bool SArbre::EstNomComplementDeFaire(std::uint16_t r) {
  if (r != 62 && r != 142) return false;
  SArbre* f = DonneDependantDroite(150);
  return EstMot(f, MotFixeFaireV) && ArbreEstNomOuNomPropreExact(this) && DonneDependantDroite(321);
}

// Judges the link on the word's category and relation alone; the finer context is left to
// EstMentionAntecedent. The node must have a word-bearing record, since `noeud` is read without a
// test.
bool Maman::EstCategorieDeMention() {
  SArbre* n = noeud;
  Mot* w = n->mot;
  SArbre* h = mere ? mere->noeud : nullptr;
  if (!w || relation == 148 || w->EstSymbole() || relation == 292 || relation == 117) return false;
  const typCateg c = w->DonneCategorie();
  if (EstCategoriePonctuation(c)) return false;
  if (c == 45) {
    if (relation == 51) return !h || h->ATraitSyntaxique(1);
    // A proper noun attached by 43 or 142 needs a dependent of its own to count; in other
    // relations, 51 aside, it counts bare.
    if (relation == 43 || relation == 142) return !n->EstSansDependantPropre(true);
    return true;
  }
  if (c == 68 || c == 109 || c == 123 || c == 134 || c == 146 || c == 149 || c == 84 || c == 148) return true;
  if (n->EstDemonstratifReferent() || n->EstMotCelaOuCeci()) return true;
  // `f` is the fallback for the doubtful categories: they still count when the node's category is
  // 333. A word 75 under a noun is thus a mention only as a node 333, while under a verb it is one
  // in any case.
  const bool f = n->DonneCategorie() == 333;
  switch (c) {
    case 129:
      return (n->ATrait(1418) || ArbreEstPronomIndefiniTrait1445(n)) ? f : true;
    case 133:
      return !h || !EstMot(h, MotFixePasser) ? true : f;
    case 75:
      if (!h) return true;
      return (EstCateg(h, 45) || EstCateg(h, 68)) ? f : true;
    case 113:
      // Person 4 is the third person; first- and second-person pronouns depend on the fallback.
      if (n->DonnePersonne() != 4) return f;
      if (!h) return true;
      return (!h->EstVerbe() || h->ATraitSyntaxique(4)) ? f : true;
    case 71:
      return (relation == 122 || relation == 215 || relation == 16) ? f : true;
    case 69:
      return (n->DonneDependantGauche(122) && n->DonneDependantDroite(40)) ? true : f;
    default:
      return f;
  }
}

bool EstMembreNominal(SArbre* membre, SArbre* coordination) {
  if (!membre->mot) return false;
  const typCateg c = membre->mot->DonneCategorie();
  // A member of category 51 is nominal only through the determiner that stands left of the whole
  // coordination.
  if (c == 51) return coordination->DonneDependantGauche(122) != nullptr;
  return c == 45 || c == 68 || c == 134;
}

// A whole nominal coordination skips the long series of word tests, but still has to pass the
// relation tests at the end. Any other node must pass both. AjouteAntecedent asks this gate before
// it builds a record.
bool ContexteAnalyse::EstMentionAntecedent(Maman* l) {
  SArbre* n = l->noeud;
  Mot* w = n ? n->mot : nullptr;
  if (!w) return false;
  SArbre* h = Tete(l);
  const std::uint16_t r = l->relation;
  const typCateg c = w->DonneCategorie();
  const bool coord = n->EstCoordination();
  const bool entiere = coord && EstCoordinationEntiere(n);
  // 1-4: coordinations, personal pronouns of the first and second persons.
  if (coord && !entiere && n->EstCoordinationGenre4() && !n->DonneDependantDroite(92)) return false;
  if (c == 109 && n->DonnePersonne() != 4) return false;
  bool nominale = false;
  if (entiere && (n->EstCoordinationGenre4() || n->EstCoordinationGenre8() || n->EstCoordinationGenre1())) {
    auto* k = static_cast<Coordonnant*>(n);
    // An empty coordination is not nominal, and one unsuitable member is enough to settle the
    // answer, since the walk below can only turn it to false.
    nominale = k->NbMembres > 0;
    k->IterMembresRec([&](SArbre* m) {
      if (!EstMembreNominal(m, n)) nominale = false;
      return nominale;
    });
  }
  if (!nominale) {
    // A whole coordination with a member that is not nominal is refused here; its members can
    // still be mentions on their own links.
    if (entiere) return false;
    if (!l->EstCategorieDeMention()) return false;
    const std::uint16_t cn = n->DonneCategorie();
    if (cn == 49 || cn == 268) return false;
    if (n->EstTrait372EtCategNoeud224EtAutres()) return false;
    if (ArbreEstMotOnOuLOn(n)) return false;
    // Below a head, a node 436 without determiner needs an introducer other than «en». At the root
    // this test does not apply.
    if (h && !n->DonneDependant(122) && cn == 436) {
      SArbre* i = n->DonneIntroducteur();
      if (!i || EstMot(i, MotFixeEnPrep) || n->AInfoFlexion(1668)) return false;
    }
    SArbre* d = n->DonneDependantGauche(122);
    if (h && d && d->ATrait(1068)) {
      SArbre* i = n->DonneIntroducteur();
      if (EstMot(i, MotFixeDans) && n->AInfoFlexion(1840)) return false;
    }
    // «an» counts only with a left determiner, and not with one of category 69.
    if (w->EstMotFixe(MotFixeAn) && (!d || EstCateg(d, 69))) return false;
    if (EstMot(h, MotFixeJour) && r == 92) return false;
    if (h && h->EstObligerAvecSujetNomAvant()) return false;
    if (w->EstMotFixe(MotFixeChose) && DependantsParmi(n, {150, 151})) return false;
    if (cn == 389 && c == 45 && n->DonneDependantGauche(245) && n->DonneDependant(150)) return false;
    if (cn == 404 && c == 45 && n->DonneDependantGauche(249) && !n->DonneDependantGauche(151) &&
        !n->AInfoFlexionSauf(1645))
      return false;
    if (d && n->ATrait(1114) && n->DonneDependantGauche(257)) {
      // The number is a mask, 1 singular and 2 plural, so a determiner of number 3 is caught by
      // either branch: trait 568 refuses a possible singular, the other conditions a possible
      // plural.
      const std::uint8_t nd = d->DonneNombreLex();
      if ((n->ATrait(568) && (nd & 1)) ||
          ((n->ATrait(556) || (EstHabiletePasMaxEtOptionSansBit2(contextePerso) && w->EstMotFixe(MotFixeTemps))) &&
           (nd & 2)))
        return false;
    }
    if (w->EstMotFixe(MotFixeFois) && EstMot(n->DonneIntroducteur(), MotFixePourPrep)) return false;
    if (n->EstNomComplementDeFaire(r)) return false;
    if (cn == 321) {
      if ((c == 68 || n->ATrait(1370)) && n->DonneDependant(138) && DependantsParmi(n, {212, 209, 138, 230, 238}))
        return false;
    } else if (cn == 289) {
      return false;
    }
    if (w->EstMotFixe(MotFixePasN) && !d) return false;
    if (!h && cn == 511) return false;
    if (h && r == 39 && h->EstCategInterjectionOuCondition()) return false;
    // A word that also has an adverb reading is doubtful, so it needs a tree whose root weighs
    // more than 64: at 64 it is refused, at 65 it goes on.
    if (w->TrouveMotSelon(FonctionMot(EstCategAdverbe35), false, false)) {
      Maman* racine = DonneRacineMaman(l);
      if (!racine->noeud || racine->noeud->poids <= 64) return false;
    }
    if ((n->EstCategPronomDemonstratifCaOuMotCeciOuMotCela() || c == 122 || w->EstMotFixe(MotFixeCePronDem1392)) && h &&
        h->DonneDependant(50))
      return false;
  }
  // 26-30: the complements of «faire», the root.
  Maman* g = l->mere ? l->mere->mere : nullptr;
  if (h && r == 63) {
    // Relation 63 is explained by a construction above the head, so without a grandparent there is
    // nothing to justify the mention.
    if (!g || !g->noeud) return false;
    if (!EstCateg(h, 208)) {
      // Two shapes of «faire» are accepted: the grandparent is «faire» with a right dependent 83,
      // or the head is the object 81 of a verb that is itself attached by 83 to «faire». A head of
      // category 208 needs neither.
      const bool faireDroite = g->noeud->DonneDependantDroite(83) && EstMot(g->noeud, MotFixeFaireV);
      const bool faireAuDessus = EstCateg(g->noeud, 151) && l->mere->relation == 81 && g->mere && g->mere->noeud &&
                                 g->relation == 83 && EstMot(g->mere->noeud, MotFixeFaireV);
      if (!faireDroite && !faireAuDessus) return false;
    }
  }
  // For relation 69 only the first shape counts, and a missing grandparent does not refuse.
  if (h && r == 69 && g && g->noeud && !(g->noeud->DonneDependantDroite(83) && EstMot(g->noeud, MotFixeFaireV)))
    return false;
  // Relation 212 is kept only when the head is itself a complement 92 and is not a word of
  // category 68.
  if (h && r == 212 && (!l->mere->mere || l->mere->relation != 92 || EstCateg(h, 68))) return false;
  // A root 321 without determiner is often a title or a label; it is refused when it has a right
  // dependent 45 or a left 75 under relation 151, unless it has other inflection information than
  // 1645.
  if (!l->mere && n->DonneCategorie() == 321 && !n->AInfoFlexionSauf(1645) && !n->DonneDependantGauche(122)) {
    if (n->DonneDependantDroite(45)) return false;
    SArbre* e = n->DonneDependantGauche(151);
    if (EstCateg(e, 75)) return false;
  }
  return !(n->ATrait(337) && n->AInfoFlexionSauf(1703));
}

// Adapter for walks that take a plain function; `contexte` must point to a ContexteAnalyse, as the
// cast is not checked.
bool EstMentionAntecedentRappel(Maman* l, void* contexte) {
  return static_cast<ContexteAnalyse*>(contexte)->EstMentionAntecedent(l);
}

// ---- Frames of the heads around a mention ----------------------------------------------------------

void AjouteAnaMere(SArbre* noeud, Liste<AnaMere>* liste, bool) {
  const int32_t no = noeud->mot ? noeud->mot->DonneNoMotReference() : 0;
  // An undecided number (3) does not count as plural: only an exact 2 sets the mark.
  const std::uint8_t pluriel = noeud->ANombre() && noeud->DonneNombreLex() == 2 ? 1 : 0;
  // Each frame is allocated here and belongs to the list's holder: EstDejaNommeDansLaPhrase
  // empties its list itself, while TrouveAntecedent leaves the list to the record.
  liste->Ajoute(new AnaMere(no, noeud->DonneCategorie(), static_cast<std::uint32_t>(noeud->DonneDebut()),
                            static_cast<std::uint32_t>(noeud->DonneFin()), 0, 0, pluriel));
}

namespace {

// Follows a verb with trait 2042 down to the verbs it governs, and lists those before the verb
// itself. If such a verb governs another that lacks the trait, the chain is the governed verb and
// then the governing one.
void CollecteChaineVerbale(SArbre* noeud, std::vector<SArbre*>& chaine) {
  if (!noeud->EstVerbe()) return;
  if (!noeud->ATrait(2042)) {
    chaine.push_back(noeud);
    return;
  }
  SArbre* d81 = noeud->DonneDependant(81);
  SArbre* d100 = noeud->DonneDependant(100);
  // A verb with trait 2042 but no complement to follow adds nothing, not even itself.
  if (!d81 && !d100) return;
  auto membres = [&](SArbre* x) {
    if (!x->EstCoordination()) {
      CollecteChaineVerbale(x, chaine);
      return;
    }
    static_cast<Coordonnant*>(x)->IterMembresRec([&](SArbre* m) {
      CollecteChaineVerbale(m, chaine);
      return true;
    });
  };
  if (d100) membres(d100);
  // The object 81 is followed only when it is verbal by category (419, 423 or 151), whereas 100 is
  // always followed. The governing verb is listed even if its object was not.
  if (d81 && (d81->DonneCategorie() == 419 || d81->DonneCategorie() == 423 || EstCateg(d81, 151))) membres(d81);
  chaine.push_back(noeud);
}

}  // namespace

void AjouteCadresAnaMere(SArbre* membre, Liste<AnaMere>* liste, bool) {
  std::vector<SArbre*> chaine;
  CollecteChaineVerbale(membre, chaine);
  for (SArbre* v : chaine) {
    const int32_t no = v->mot ? v->mot->DonneNoMotReference() : 0;
    // The three marks of the frame are: a right dependent 26 without 268 on a verb with syntactic
    // trait 8; a complement 84 or 85; a plural verb.
    const std::uint8_t o1 = v->ATraitSyntaxique(8) && v->DonneDependantDroite(26) && !v->DonneDependantDroite(268);
    const std::uint8_t o2 = v->DonneDependant(84) || v->DonneDependant(85);
    const std::uint8_t o3 = v->DonneNombreLex() == 2;
    liste->Ajoute(new AnaMere(no, v->DonneCategorie(), static_cast<std::uint32_t>(v->DonneDebut()),
                              static_cast<std::uint32_t>(v->DonneFin()), o1, o2, o3));
  }
}

// The answer drives the callers' climb: false means «go on to the next ancestor», true ends it, so
// the nearest suitable noun supplies the frames.
bool AjouteCadresNominaux(SArbre* n, Liste<AnaMere>* liste) {
  if (!EstNomOuPronomPersonnel(n) || EstCateg(n, 121) || EstMot(n->DonneIntroducteur(), MotFixeDans)) return false;
  bool o = true;
  if (n->EstCoordination()) {
    SArbre* d = n->DonneDependant(271);
    if (d && d->DonneCategorie() == 453) o = false;
  }
  n->PourChaqueMembre(AjouteAnaMere, liste, o);
  // The complement 92 gets frames too, member by member: in «la fille du voisin» both nouns are
  // listed, and either may match a candidate.
  if (SArbre* d92 = n->DonneDependantDroite(92)) d92->PourChaqueMembre(AjouteAnaMere, liste, o);
  return true;
}

// The frames depend on the head: a verb gives its verbal chain, a noun the first suitable nominal
// ancestor, any other head none. A mention at the root leaves the list empty.
void CollecteMeres(Maman* l, Liste<AnaMere>* liste) {
  SArbre* h = Tete(l);
  if (!h) return;
  const bool distribue = (l->indicateurs & kLienAGauche) && h->EstCoordination() &&
                         static_cast<Coordonnant*>(h)->TrouveRelDistribuaySurMembres(l->relation) == l->noeud;
  if (h->EstVerbe()) {
    h->PourChaqueMembre(AjouteCadresAnaMere, liste, distribue);
  } else if (ArbreEstNomOuNomPropreExact(h)) {
    // The climb starts at the head itself, which may be refused (after «dans», for instance); the
    // next ancestors are then tried in turn.
    for (Maman* a = l->mere; a; a = a->mere)
      if (a->noeud && AjouteCadresNominaux(a->noeud, liste)) break;
  }
}

// ---- The mention record ---------------------------------------------------------------------------

namespace {

// `sortie` must be a vector of Mot*; the other parameters are there to match the visitor's
// signature.
int AjouteMot(Mot* mot, SArbre*, void* sortie, std::int32_t, std::int32_t) {
  static_cast<std::vector<Mot*>*>(sortie)->push_back(mot);
  return 1;
}

// This thread's buffer of a mention's words, kept from call to call (every
// mention of every candidate tree asks). Reached through a call, whose answer
// the compiler keeps, where it would compute the thread-local address again
// at each use.
[[gnu::noinline]] std::vector<Mot*>& MotsDeMentionDuFil() {
  // Each thread has its own buffer and its capacity survives between calls. The contents hold only
  // until the next call on the same thread, so no caller may keep a reference to them.
  thread_local std::vector<Mot*> mots;
  return mots;
}

}  // namespace

kdt::ChaineN TexteDeMention(SArbre* n) {
  std::vector<Mot*>& mots = MotsDeMentionDuFil();
  // The words of the previous mention are still in the buffer and must go before the visit adds
  // new ones.
  mots.clear();
  n->DonneNoeudPorteur()->VisiteMotsDansLOrdre(&mots, AjouteMot, 0, 0, false);
  // The commas that set the mention off («Ces fleurs, je les ai…») are not
  // part of it; between its words stand the blanks typed after each.
  std::size_t debut = 0, fin = mots.size();
  while (debut < fin && EstCategVirgule(mots[debut])) ++debut;
  while (fin > debut && EstCategVirgule(mots[fin - 1])) --fin;
  kdt::ChaineN t;
  // A mention made of commas alone, or without words, gives an empty text.
  if (debut == fin) return t;
  // Counts one blank per word on top of the letters: three words of 3, 6 and 4 letters reserve 3 +
  // 13 = 16. It is only a reservation, and longer blanks still fit.
  std::size_t longueur = fin - debut;
  for (std::size_t i = debut; i < fin; ++i) longueur += mots[i]->DonneChaine().Longueur();
  std::u16string& texte = t.Tampon();
  texte.reserve(longueur);
  for (std::size_t i = debut; i < fin; ++i) {
    // Blanks are taken from the word before, and only from the second word on, so the text neither
    // starts nor ends with the blanks typed around the mention.
    if (i > debut) texte += mots[i - 1]->DonneBlancsApres().U16();
    texte += mots[i]->DonneChaine().U16();
  }
  return t;
}

Anaphore* TrouveAntecedent(ContexteAnalyse* c, Maman* lien, PhraseImpl* phrase, bool modeListe, bool entier,
                           Antecedent** record) {
  Maman* l = lien;
  SArbre* n = l->noeud;
  SArbre* h = Tete(l);
  *record = nullptr;
  // Nothing has been allocated yet, so this return leaves the caller a null record and nothing to
  // free.
  if (!n || !n->mot || EstEmploiSansAntecedent(h, n)) return nullptr;
  DrapeauxAntecedent f;
  const std::uint8_t genre = n->DonneGenreLex();
  std::uint8_t nombre = n->DonneNombreLex();
  std::uint8_t genreSem = n->DonneGenreSem();
  std::uint8_t nombreSem = n->DonneNombreSem();
  // A coordination counts as singular when its semantic number is 1 or when a bare proper noun
  // that is not plural satisfies the test.
  if (n->EstCoordination() && (nombreSem == 1 || n->TesteSoiMeme([](SArbre* x) {
        return EstCateg(x, 45) && x->DonneNombreLex() != 2 && !x->DonneDependantGauche(122);
      })))
    nombre = 1;
  // Human mentions.
  if (n->AInfoFlexion(1645) && !EstCategorieDansGroupe(n->DonneCategorie(), 612)) {
    // The human flags follow the gender reading of 1645, except that singular «il» does not get
    // flag 103. With trait 1335 the reading is not consulted: any gender but feminine gives 103.
    if (!n->ATrait(1335)) {
      const std::uint16_t g = n->DonneInfoFlexionSelonGenre(1645);
      if (g == 1389 && !(n->mot->EstMotFixe(MotFixeIl) && nombre == 1)) f.Ajoute(103);
      if (g == 1388) f.Ajoute(105);
      if (g == 1387) f.Ajoute(104);
    } else if (genre != 2) {
      f.Ajoute(103);
    }
  }
  // Taken before the lifting below, so the record keeps the word, category and gender of the
  // original noun even when its place in the tree becomes that of «personne».
  const std::int32_t noMot = n->mot->DonneNoMotReference();
  const std::uint16_t categorie = n->mot->DonneCategorie();
  // Lifting to «personne».
  std::uint8_t genreAssocie = 0, nombreAssocie = 0;
  std::int32_t noMotAssocie = 0;
  SArbre* premier = n;
  bool leve = false;
  // For a complement of «personne», the link, node and head move up one level: relation, depth,
  // frames and span are then those of «personne», whose gender, number and word are kept as the
  // associated values.
  if (h && l->relation == 92 && (n->ATrait(1370) || n->DonneCategorie() == 68) && EstMot(h, MotFixePersonneN)) {
    l = l->mere;
    n = h;
    h = Tete(l);
    genreAssocie = n->DonneGenreLex();
    nombreAssocie = n->DonneNombreLex();
    noMotAssocie = n->mot ? n->mot->DonneNoMotReference() : 0;
    f.Ajoute(66);
    // With a masculine complement, «personne» gives 2 against 1 and flag 74 records the clash of
    // genders.
    if (genreAssocie != genre) f.Ajoute(74);
    f.Ajoute(87);
    leve = true;
  }
  int profondeur = 0;
  // Counts the links above the mention, 0 at the root; after a lifting the count starts from
  // «personne».
  for (Maman* a = l->mere; a; a = a->mere) ++profondeur;
  // Allocated even when there is no head, so the record's `meres` is never null; the record takes
  // it over below.
  auto* meres = new Liste<AnaMere>();
  kdt::ChaineN texteReferent;
  if (n->mot->DonneEtatCasse() == 2 && !n->ATrait(1370)) f.Ajoute(125);
  SArbre* gauche = n->DonneNoyauGauche();
  SArbre* droit = n->DonneNoyauDroit(false);
  if ((n->ATraitSyntaxique(30) || EstCateg(gauche, 176)) && (n->ATraitSyntaxique(31) || EstCateg(droit, 176)))
    f.Ajoute(125);
  if (entier) f.Ajoute(64);
  SArbre* associe = nullptr;
  // The semantic and associated values go in by address and may be changed here, so they must not
  // be copied to the record before this call.
  c->ProfilQuantite(n, f, &genreSem, &nombreSem, &genreAssocie, &nombreAssocie, &noMotAssocie, &associe, leve);
  n->ProfilDeterminant(f, h);
  if (l->indicateurs & 1) f.Ajoute(91);
  if (c->EvalueNomEnApposition(n, nullptr, false)) f.Ajoute(110);
  if (h) CollecteMeres(l, meres);
  n->ProfilNominal(f);
  // A whole coordination takes its person from the carrying node.
  const std::uint8_t personne = entier ? n->DonneNoeudPorteur()->DonnePersonne() : n->DonnePersonne();
  n->ProfilIntroducteur(f);
  n->ProfilDependants(h, f);
  if (n->AEpitheteTrait2050()) f.Ajoute(109);
  if (h && (l->relation == 261 || (l->mere->mere && l->mere->relation == 261))) {
    SArbre* d94 = n->DonneDependantDroite(94);
    if (n->DonneDependantDroite(92) || n->DonneDependantDroite(271) || n->AEpitheteOuAttribut(h) ||
        (d94 && d94->DonneCategorie() != 692))
      f.Ajoute(116);
  }
  if (h) {
    if (c->EstNomDePersonne(l)) f.Ajoute(2);
    std::uint8_t prismes[4];
    n->TestePrismesLien(c, l, prismes);
    if (prismes[0]) f.Ajoute(112);
    if (prismes[1]) f.Ajoute(113);
  }
  const std::int32_t indice = c->ProfilSujetDuVerbe(l, f, associe);
  std::int32_t noMotReferent = 0;
  std::uint16_t categorieReferent = 0, categorieNoeudReferent = 0;
  SArbre* arbre = nullptr;
  Anaphore* trouvee = nullptr;
  c->CaptureReferentMention(n, l, &noMotReferent, &categorieReferent, &categorieNoeudReferent, f, &arbre,
                            &texteReferent, phrase, &trouvee);
  if (n->AInfoFlexionSauf(CalculeCodeCompose(581, 1645)) || n->AInfoFlexion(1513)) f.Ajoute(106);
  if (n->DonneDependant(86)) f.Ajoute(120);
  // Flag 123 marks a head whose verb traits call for a complement it does not have: 1277 without
  // 81, 1278 without 84, 1272 without 85. The other traits instead require that the dependents be
  // limited to a given set of relations.
  if (h && h->ATraitSyntaxique(29)) {
    const bool tous = DependantsParmi(h, {295, 52, 62, 26});
    const bool tous81 = DependantsParmi(h, {81, 295, 52, 62, 26});
    if ((h->ATrait(1277) && !h->DonneDependant(81)) || (h->ATrait(1278) && !h->DonneDependant(84)) ||
        (h->ATrait(1272) && !h->DonneDependant(85)) || (h->ATrait(1279) && tous) ||
        ((h->ATrait(3966) || h->ATrait(3968)) && tous81) || (h->ATrait(3967) && tous81 && h->DonneDependant(81)) ||
        ((h->ATrait(3967) || h->ATrait(3965)) && DependantsParmi(h, {81, 287, 295, 52, 62, 26}) &&
         h->ATraitSyntaxique(2)))
      f.Ajoute(123);
  }
  std::int32_t score = 0;
  // Salience is computed in list mode only. A negative one sets flag 100, on which
  // AjouteAntecedent discards the record; in attach mode the score stays 0, since the pattern has
  // already chosen the node.
  if (modeListe) {
    score = DonneSaillanceMention(c, l, c->EstDebutDeParagraphe(), associe);
    if (score < 0) f.Ajoute(100);
  } else {
    f.Ajoute(76);
  }
  auto* r = new Antecedent;
  r->flags = f;
  r->noMot = noMot;
  r->categorieNoeud = 510;
  r->categorie = categorie;
  r->genre = genre;
  // A semantic value of 0 means unknown and falls back to the lexical one: semantic 0 with gender
  // 2 stores 2. Number does the same.
  r->genreSem = genreSem ? genreSem : genre;
  r->nombre = nombre;
  r->nombreSem = nombreSem ? nombreSem : nombre;
  r->genreAssocie = genreAssocie;
  r->nombreAssocie = nombreAssocie;
  r->noMotAssocie = noMotAssocie;
  r->profondeur = profondeur;
  r->relation = l->relation;
  r->score = score;
  r->meres = meres;
  // The span is that of the lifted node, while the text below comes from the original noun: for a
  // complement of «personne», positions and text do not describe the same words.
  r->debut = static_cast<std::uint32_t>(n->DonneDebut());
  r->fin = static_cast<std::uint32_t>(n->DonneFin());
  r->texteReferent = texteReferent;
  r->texte = TexteDeMention(leve ? premier : n);
  r->noMotReferent = noMotReferent;
  r->categorieReferent = categorieReferent;
  r->categorieNoeudReferent = modeListe ? categorieNoeudReferent : 510;
  r->phrase = phrase;
  r->arbre = arbre;
  r->indice = indice;
  r->personne = personne;
  r->debutMot = static_cast<std::uint32_t>(n->DonneDebutMot());
  *record = r;
  // In list mode the result is the record alone, so null here does not mean failure: the caller
  // must look at `*record`, which it now owns.
  if (modeListe) return nullptr;
  auto* a = new Anaphore(r, true);
  if (c->analyseur) c->analyseur->AjouteAnaphore(a);
  return a;
}

Anaphore* TrouveAntecedentRappel(Maman* lien, void* donnees) {
  auto* d = static_cast<DonneesTrouveAntecedent*>(donnees);
  Antecedent* r = nullptr;
  Anaphore* a = TrouveAntecedent(d->contexte, lien, d->phrase, false, d->entier, &r);
  if (!a) delete r;
  return a;
}

// Entry point of list mode: passes the gate, builds the record and hands it to `liste`, which
// keeps the pointer.
void ContexteAnalyse::AjouteAntecedent(Maman* lien, Liste<Antecedent>* liste, PhraseImpl* phrase) {
  if (!EstMentionAntecedent(lien)) return;
  SArbre* n = lien->noeud;
  const bool entier = n->EstCoordination() && EstCoordinationEntiere(n);
  Antecedent* r = nullptr;
  TrouveAntecedent(this, lien, phrase, true, entier, &r);
  // The gate accepts some pronouns that TrouveAntecedent then rejects as uses without antecedent;
  // these give no record.
  if (!r) return;
  // A record of negative salience has no other holder and is freed here.
  if (r->ADrapeau(100))
    delete r;
  else
    liste->Ajoute(r);
}
