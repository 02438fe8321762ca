// Gender doublets: the tests that decide whether a noun calls for one, the
// test of a doublet already written as a coordination, and the builders of
// their plain texts. The tests change nothing; the parser's thread.
#include "analyse/predicats_doublets_genre.h"
#include "analyse/questions_mot_tete.h"

#include "analyse/contexte_analyse.h"
#include "analyse/predicats_mots_fixes_codes.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "kdt/chaine_malgray.h"
#include "mots/formes_elidees.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/relais_analex.h"

namespace {

// The builders read this flag on an introducer as fused with the article: category 6 then gives
// «du » or «des », category 5 «au » or «aux ».
bool Contracte(SArbre* n) { return n && n->mot && n->MotDrapeauMorpho0(); }
// The builders write no space after a word with this flag, so an elided form stays joined to what
// follows.
bool DrapeauMorpho2(SArbre* n) { return n && n->mot && n->MotDrapeauMorpho2(); }
// The end token of a's head word is the start token of b's.
bool FinitOuCommence(SArbre* a, SArbre* b) { return a && b && a->mot && b->mot && a->mot->DonneFin() == b->mot->DonneDebut(); }
bool VarieEnGenre(SArbre* n) { return n && n->mot && n->mot->VarieEnGenre(); }
bool VarieEnNombre(SArbre* n) { return n && n->mot && n->mot->VarieEnNombre(); }
// Takes its text by value because Minusculise changes the text in place; the caller's copy keeps
// its case.
kdt::ChaineN Minuscules(kdt::ChaineN t) { return t.Minusculise(); }
// The node and its word must both exist; the callers test them first.
kdt::ChaineN Ecrite(SArbre* n) { return n->mot->DonneChaine(); }
// Falls back on the node's own start when it has no word; n itself must not be null.
std::uint32_t Debut(SArbre* n) { return static_cast<std::uint32_t>(n->mot ? n->mot->DonneDebut() : n->DonneDebut()); }
bool ExigeElision(SArbre* n) { return n && n->mot && n->mot->ExigeElision(); }
bool CommenceParVoyelleOuH(const kdt::ChaineN& t) { return kdt::UniCaractere::EstVoyelleOuH(kdt::PremierCar(t)); }

// The form with its last letter replaced by the apostrophe (one more letter
// first for «moi» and «toi»).
kdt::ChaineN FormeEliseeDe(SArbre* n) {
  kdt::ChaineN f = Ecrite(n);
  kdt::ChaineN bas = Minuscules(f);
  // The test is made on the lowercase copy but the cut on the written form, so case survives:
  // «Moi» loses two letters and gives «M’», «le» loses one and gives «l’».
  if (bas == kdt::ChaineN("moi") || bas == kdt::ChaineN("toi")) f.EnleveFin(1);
  if (!f.EstVide()) f.EnleveFin(1);
  return f.AjouteFin(u'\u2019');
}

kdt::ChaineN Texte(typContexteDirect& t) { return t.texte; }

// The other article of an article that the lexicon files as a word of its
// own gender («le» and «la», «un» and «une»), with its elided form; null for
// any other word.
struct AutreArticle {
  const char* forme = nullptr;
  // Null when the pair has no elided form; the full form is then used even before a vowel.
  const char* elidee = nullptr;
};

AutreArticle DonneAutreArticle(SArbre* d) {
  // d must have a word. Outside category 53 the null form sends the caller back to the word's own
  // other-gender form.
  if (!d->mot->EstCategorie(53)) return {};
  static constexpr struct {
    const char *masculin, *feminin, *elidee;
  } kPaires[] = {{"le", "la", "l\u2019"}, {"un", "une", nullptr}, {"ledit", "ladite", nullptr}};
  const kdt::ChaineN c = Minuscules(d->mot->DonneFormeCanonique());
  for (const auto& p : kPaires) {
    // Form and lexical gender must both match, so the direction is certain: «le» with gender 1
    // gives «la», «la» with gender 2 gives «le».
    if (c == kdt::ChaineN(p.masculin) && d->DonneGenreLex() == 1) return {p.feminin, p.elidee};
    if (c == kdt::ChaineN(p.feminin) && d->DonneGenreLex() == 2) return {p.masculin, p.elidee};
  }
  return {};
}

// The determiner's other-gender form (elided when asked and it has one):
// the other article, else the word's own.
kdt::ChaineN AutreGenreDeterminant(SArbre* d, bool elision) {
  const AutreArticle autre = DonneAutreArticle(d);
  if (!autre.forme) return d->mot->DonneFormeAutreGenre(0, elision);
  // With elision asked, «la» gives «l’», while «une» still gives «un», its pair having no elided
  // form.
  return kdt::ChaineN(elision && autre.elidee ? autre.elidee : autre.forme);
}

// The second test dereferences d, so d must be a node with a word. It catches the articles whose
// own entry does not vary.
bool DeterminantVarieEnGenre(SArbre* d) { return VarieEnGenre(d) || DonneAutreArticle(d).forme; }

}  // namespace

// ---- Whether a noun calls for a doublet ----

bool SArbre::DeterminantAdmetDoublet(SArbre* d, SArbre* n) {
  if (!d || !n) return false;
  // These two traits rule out a doublet in the singular only; the same determiner in the plural
  // goes on to the next tests.
  if ((d->ATrait(1068) || d->ATrait(1072)) && d->DonneNombreLex() == 1) return false;
  if (n->DonneGenreLex() == 2 && d->ATrait(1066) && d->DonneNombreLex() == 2 && n->DonneDependantGauche(215))
    return false;
  return !d->DonneDependantGauche(127);
}

namespace {
// Steps 1-2 of the noun test, with or without trait 4383.
bool EstNomQualifiePourDoublet(SArbre* a, bool trait4383) {
  if (!a || !a->mot || !a->mot->EstCategorie(45)) return false;
  // Comes before the variation test, so these nouns qualify even if their entry has no other
  // gender.
  if (a->mot->EstMotFixe(MotFixeHomme) || a->ATrait(3913)) return true;
  if (!VarieEnGenre(a) || a->DonneGenreLex() == 3) return false;
  // Varying in gender is not enough: one of these marks is also required. Trait 4383 counts for
  // EstNomADoubler but not for EstNomADoublerVariable.
  return a->EstNomInfoFlexion1641OuTrait372(true) || (trait4383 && a->ATrait(4383)) || a->ATrait(1335) ||
         a->ATraitParmi3877();
}
}  // namespace

bool ContexteAnalyse::EstNomADoubler(Maman* m) {
  if (!m || !EstNomQualifiePourDoublet(m->noeud, true)) return false;
  // The noun has passed on its own; its relation, mother and determiner can still refuse it.
  return EstLienADoubler(m);
}

bool ContexteAnalyse::EstNomADoublerVariable(SArbre* n) {
  // No link is looked at here, so this also serves a node without its Maman. The order matters:
  // the first test rejects null before n is dereferenced.
  return EstNomQualifiePourDoublet(n, false) && n->VarieEnGenreSelonReglages(false, false);
}

bool ContexteAnalyse::EstLienADoubler(Maman* m) {
  SArbre* a = m ? m->noeud : nullptr;
  if (!a || !a->VarieEnGenreSelonReglages(false, false)) return false;
  const std::uint16_t c = m->relation;
  if (c == 14 || (a->mot && a->mot->ATraitLexical54())) return false;
  SArbre* b = m->mere ? m->mere->noeud : nullptr;
  SArbre* d = a->DonneDependantGauche(122);
  // Narrows the next exception to a masculine singular determiner with trait 1066.
  const bool masc = d && d->ATrait(1066) && d->DonneGenreLex() == 1 && d->DonneNombreLex() == 1;
  // A noun that can also be read as MotFixePrincipal over the same span, attached to MotFixeEtreV
  // by relation 50, is refused when the subject is of category 122. The test on b also guarantees
  // that m->mere exists for TrouveSujet.
  if (masc && c == 50 && b && EstMotDuNoeud(b, MotFixeEtreV) &&
      a->AAutreLectureMemeEtendue([](Mot* x, void*) { return x->EstMotFixe(MotFixePrincipal); }, nullptr)) {
    SArbre* s = TrouveSujet(m->mere);
    if (s && s->DonneCategorie() == 122) return false;
  }
  // A noun without a determiner skips this test and is not refused for lacking one.
  if (d && !d->DeterminantAdmetDoublet(d, a)) return false;
  return !EstDesignationAdmise(a, m, c, b, true);
}

bool ContexteAnalyse::EstDoubletCoordonne(SArbre* a, SArbre* b) {
  if (!a || !b || !a->mot || !b->mot) return false;
  if (!EstCategorieDansGroupe(b->DonneCategorie(), 737) || !a->mot->AMemeSens(b->mot)) return false;
  // Nothing may follow b's own word inside its group; five categories get a second chance with a
  // wider test of the ending.
  if (!b->FinitAvecSonMot(true)) {
    const std::uint16_t k = b->DonneCategorie();
    if (!(k == 390 || k == 404 || k == 406 || k == 436 || k == 510) || !b->FinitAvecSonMotOuFigeOuMarque())
      return false;
  }
  const std::uint16_t type = a->mot->DonneCategorie();
  // The two halves must be of one category and differ in gender: two masculines are a plain
  // coordination, not a doublet.
  if (b->DonneCategorie() != type || a->DonneGenreLex() == b->DonneGenreLex()) return false;
  // Category 113 is exempt from number agreement.
  if (b->DonneCategorie() != 113 && a->DonneNombreLex() != b->DonneNombreLex()) return false;
  if (type == 53 || type == 113) {
    const bool admis = a->mot->EstMotFixe(MotFixeIl) || a->ATrait(1066) || a->ATrait(1064) || a->ATrait(1072) ||
                       a->ATrait(1068) || a->ATrait(1067) || (a->ATrait(1080) && !a->DonneDependant(170));
    if (!admis) return false;
    if (a->DonneCategorie() == 53) {
      // The first trait a holds, in list order, decides alone: if a has both 1066 and 1068, b
      // needs only 1066. If a has none of the five, b is not constrained here.
      for (std::int32_t t : {1064, 1066, 1067, 1068, 1072})
        if (a->ATrait(t)) {
          if (!b->ATrait(t)) return false;
          break;
        }
    }
  }
  if (b->DonneCategorie() == 510) {
    SArbre* da = a->DonneDependantGauche(122);
    SArbre* db = b->DonneDependantGauche(122);
    // In category 510 each half must bring its own determiner, and the two determiners must share
    // a sense.
    if (!a->EstDetermine() || !da || !db || !da->mot || !db->mot || !da->mot->AMemeSens(db->mot)) return false;
    if (a->DonneNombreLex() != 1 || b->DonneNombreLex() != 1 || b->DonneGenreLex() == da->DonneGenreLex())
      return false;
  }
  // In category 562, two halves that are both determined are refused; one determiner for the pair
  // is accepted.
  return !(a->EstDetermine() && b->EstDetermine() && a->DonneCategorie() == 562);
}

// ---- The texts ----

void DonneTexteDeterminantNeutre(kdt::ChaineN* sortie, SArbre* d, std::uint8_t genre, std::uint8_t nombre,
                                 bool elision) {
  typContexteSansStyle t;
  if (EstMotDuNoeud(d, MotFixeCertainsDet)) {
    if (nombre == 2) {
      t.AjouteTexte("quelques ");
    } else {
      t.AjouteTexte("une partie ");
      // Elision takes precedence over gender, and a gender other than 2 gives «du ».
      t.AjouteTexte(elision ? "de l\u2019" : genre == 2 ? "de la " : "du ");
    }
  } else {
    // The number is read as bits: 3 contains the plural bit (3 & 2 = 2) and gives «des ». The
    // gender plays no part in this branch.
    t.AjouteTexte(nombre & 2 ? "des " : "un ");
  }
  if (sortie) *sortie = Texte(t);
}

void DonneTexteDoubletDeterminant(kdt::ChaineN* sortie, SArbre* n, SArbre* d, std::uint8_t g, std::uint8_t nb,
                                  bool e, std::uint32_t* position) {
  if (!n || !d || !d->mot) return;
  // Reports where the replaced text begins, which may be the introducer rather than the
  // determiner; a null position is accepted.
  auto place = [position](SArbre* x) {
    if (position) *position = Debut(x);
  };
  // Before a noun of both genders that requires elision, one elided form serves both, so «le»
  // becomes «l’» and no pair is written.
  if (g == 3 && (nb & 1) && e && d->ATrait(1228)) {
    place(d);
    if (sortie) *sortie = FormeEliseeDe(d);
    return;
  }
  SArbre* a = n->DonneDependantGauche(151);
  // The three words must touch. The text stands for the determiner and the MotFixeNombreux word
  // together, and has no gender to double.
  if (a && FinitOuCommence(d, a) && FinitOuCommence(a, n) && d->mot->EstCategorie(6) &&
      EstMotDuNoeud(a, MotFixeNombreux)) {
    place(d);
    if (sortie) *sortie = kdt::ChaineN("beaucoup de ");
    return;
  }
  const bool nombreAdmis = nb == d->DonneNombreLex() || VarieEnNombre(d);
  const bool genreAdmis = g == d->DonneGenreLex() || DeterminantVarieEnGenre(d);
  // The determiner neither has the requested number or gender nor can take it, so a pair cannot be
  // built from its forms.
  if (!nombreAdmis || !genreAdmis) {
    place(d);
    DonneTexteDeterminantNeutre(sortie, d, g, nb, e);
    return;
  }
  SArbre* i = n->DonneIntroducteurDeGroupe();
  kdt::ChaineN masc, fem;
  if (d->DonneGenreLex() == 1) {
    // The singular is taken from the canonical form rather than from the form in the sentence; a
    // plural keeps its written form.
    masc = d->DonneNombreLex() == 2 ? Ecrite(d) : d->mot->DonneFormeCanonique();
    fem = AutreGenreDeterminant(d, false);
  } else {
    fem = Ecrite(d);
    masc = AutreGenreDeterminant(d, false);
  }
  masc.Minusculise();
  fem.Minusculise();
  typContexteSansStyle t;
  const bool de = Contracte(i) && i->mot->EstCategorie(6);
  const bool a5 = Contracte(i) && i->mot->EstCategorie(5);
  // One form for both genders, as with «les», needs no pair.
  if (masc == fem) {
    t.AjouteChaine(masc).AjouteTexte(" ");
    // «des » and «aux » already cover both genders. They contain the preposition, so the
    // replacement starts at the introducer.
    place(d);
  } else if ((de || a5) && (g & 1) && (nb & 2)) {
    t.AjouteTexte(de ? "des " : "aux ");
    place(i);
  } else if (EstMotDuNoeud(d, MotFixeCertainsDet)) {
    place(d);
    DonneTexteDeterminantNeutre(sortie, d, g, nb, e);
    return;
  } else {
    // A fused introducer supplies the masculine half, article included. With category 6 in the
    // singular the text grows as «du », «ou », «de », «la », giving «du ou de la ».
    if (Contracte(i)) {
      if (nb & 2)
        t.AjouteTexte(de ? "des " : a5 ? "aux " : "");
      else
        t.AjouteTexte(de ? "du " : a5 ? "au " : "");
    } else {
      t.AjouteChaine(masc).AjouteTexte(" ");
    }
    t.AjouteTexte(d->DonneNombreLex() == 2 ? "et " : "ou ");
    SArbre* x = d;
    // The feminine article does not fuse, so the preposition is written out again, and the start
    // moves back to the fused word that the text replaces.
    if (de) {
      t.AjouteTexte("de ");
      x = i;
    } else if (a5) {
      t.AjouteTexte("à ");
      x = i;
    }
    place(x);
    t.AjouteChaine(fem).AjouteTexte(" ");
  }
  if (sortie) *sortie = Texte(t);
}

// Without a word, sortie is left untouched; later exits without a proposal leave it empty. The
// position is written only through the determiner's builder, so the caller must give it a starting
// value.
void DonneTexteDoubletGroupeNominal(kdt::ChaineN* sortie, SArbre* n, std::uint32_t* position) {
  if (!n || !n->mot) return;
  if (sortie) *sortie = kdt::ChaineN("");
  if (n->mot->EstMotFixe(MotFixeHomme) || n->mot->EstMotFixe(MotFixeFemme)) return;
  SArbre* d = n->DonneDependantGauche(122);
  const kdt::ChaineN a = Ecrite(n);
  kdt::ChaineN b = n->mot->DonneFormeAutreGenre(0, true);
  // Noun group's span against the head word (or node) that follows it.
  auto finitOu = [](SArbre* x, SArbre* y, bool noeudY) {
    const int fin = x->DonneFin();
    return fin == (noeudY ? y->DonneDebut() : y->mot->DonneDebut());
  };
  typContexteSansStyle t;
  // The noun has one form for both genders, so only its determiner can show the pair: «un ou une
  // élève».
  if (!VarieEnGenre(n) || a == b) {
    if (d && d->mot && finitOu(d, n, false)) {
      kdt::ChaineN u;
      DonneTexteDoubletDeterminant(&u, n, d, n->DonneGenreLex(), n->DonneNombreLex(), ExigeElision(n), position);
      kdt::ChaineN sansBlancs = u;
      // The built text ends with a space that the written determiner lacks. Without this removal,
      // «les » would differ from «les» and an unchanged text would be proposed.
      sansBlancs.Remplace(" ", "");
      if (kdt::Egal(sansBlancs, Ecrite(d), kdt::kMalgrayCasse)) return;
      t.AjouteChaine(u);
    }
    t.AjouteChaine(a);
    if (sortie) *sortie = Texte(t);
    return;
  }
  // The other form copies the capital, except when it may come only from opening the sentence;
  // there, category 67 or a category 45 noun with inflection 1641 still keeps it.
  if (n->MotCommenceParMajuscule() && !b.EstVide()) {
    const bool debut = n->mot->EstEnDebutDePhrase(false);
    if (!debut || n->mot->EstCategorie(67) || (n->mot->EstCategorie(45) && n->AInfoFlexion(1641)))
      b.MajusculisePremiereLettre();
  }
  t.AjouteChaine(a).AjouteTexte(n->DonneNombreLex() == 2 ? " et " : " ou ");
  // Tells whether the other article is still to be written before b; cleared when a fused form
  // already contains it or when one introducer serves both nouns.
  bool avantB = true;
  // An elided determiner, or one separated from the noun, is not repeated. Such a case does not
  // reach the branch below either, which is for nouns with no determiner.
  if (d && d->mot && !d->MotDrapeauMorpho2() && finitOu(d, n, false)) {
    kdt::ChaineN dm = Minuscules(Ecrite(d));
    kdt::ChaineN df = AutreGenreDeterminant(d, ExigeElision(n));
    if (DeterminantVarieEnGenre(d) && !(dm == df)) {
      SArbre* i = n->DonneIntroducteur();
      if (i && i->mot && finitOu(i, d, true) &&
          (i->mot->EstCategorie(6) || i->mot->EstCategorie(5) || i->mot->EstCategorie(14) ||
           i->mot->EstCategorie(12))) {
        SArbre* r170 = i->DonneDependantDroite(170);
        // A fused plural covers both nouns, so neither preposition nor article is repeated:
        // «directeurs et directrices» after «des».
        if ((Contracte(i) || Contracte(r170)) && d->DonneNombreLex() == 2) {
          avantB = false;
        } else if (!d->ATrait(1066)) {
          // The introducer is repeated before the second article; in categories 14 and 12 its
          // right dependent 170, if present, is repeated instead.
          if ((!i->mot->EstCategorie(14) && !i->mot->EstCategorie(12)) || !r170) {
            kdt::ChaineN fi = Ecrite(i);
            const std::uint8_t casse = i->mot->DonneEtatCasse(), casseLexie = i->mot->DonneEtatCasseLexie();
            // The repeated word now stands inside the group, so a capital owed to its place in the
            // sentence is lowered.
            if ((i->mot->EstEnDebutDePhrase(false) && casse == 6 && casseLexie != 6) ||
                (casse == 2 && casseLexie != 2 && fi.Longueur() == 1))
              fi.Minusculise();
            t.AjouteChaine(fi);
            if (!DrapeauMorpho2(i)) t.AjouteTexte(" ");
          } else {
            t.AjouteChaine(Ecrite(r170));
            if (!DrapeauMorpho2(r170)) t.AjouteTexte(" ");
          }
        } else if (i->mot->EstCategorie(6) || i->mot->EstCategorie(14)) {
          // The article changes gender and so does the fusion. After «de la directrice ou » comes
          // «du », which holds the article; after «du directeur ou » comes «de », and «la » is
          // added below.
          const bool feminin = d->DonneGenreLex() == 2;
          t.AjouteTexte(feminin ? "du " : "de ");
          avantB = !feminin;
        } else {
          const bool feminin = d->DonneGenreLex() == 2;
          t.AjouteTexte(feminin ? "au " : "à ");
          avantB = !feminin;
        }
      }
      if (avantB) t.AjouteChaine(AutreGenreDeterminant(d, false)).AjouteTexte(" ");
    }
  } else if (!d) {
    SArbre* i = n->DonneIntroducteurDeGroupe();
    // A bare preposition touching the noun is repeated: «directeur ou de directrice». The elision
    // follows the written noun, not b.
    if (i && i->mot && i->mot->EstCategorie(6) && finitOu(i, n, false))
      t.AjouteTexte(ExigeElision(n) ? "d\u2019" : "de ");
  }
  t.AjouteChaine(b);
  if (sortie) *sortie = Texte(t);
}

void DonneTexteDoubletPronom(kdt::ChaineN* sortie, SArbre* n, std::uint32_t* position) {
  if (!n || !n->mot) return;
  const kdt::ChaineN a = Ecrite(n);
  // Unlike the other two builders, this one returns the word itself when there is nothing to
  // double.
  if (!VarieEnGenre(n)) {
    if (sortie) *sortie = a;
    return;
  }
  const kdt::ChaineN b = n->mot->DonneFormeAutreGenre(0, false);
  // Each half gets its own test, since one form may call for elision and the other not.
  const bool va = CommenceParVoyelleOuH(a), vb = CommenceParVoyelleOuH(b);
  if (a == b) {
    if (sortie) *sortie = a;
    return;
  }
  const bool pluriel = n->DonneNombreLex() == 2;
  typContexteSansStyle t;
  auto place = [position](SArbre* x) {
    if (position) *position = Debut(x);
  };
  SArbre* p = n->DonneDependantGauche(249);
  SArbre* q = n->DonneDependantGauche(245);
  SArbre* r = n->DonneDependantGauche(244);
  // The three introducers are tried in this order, and each counts only if it touches the word.
  if (p && FinitOuCommence(p, n)) {
    t.AjouteTexte(va ? "d\u2019" : " de ").AjouteChaine(a).AjouteTexte(pluriel ? " et" : " ou");
    t.AjouteTexte(vb ? " d\u2019" : " de ").AjouteChaine(b);
    place(p);
  } else if (q && FinitOuCommence(q, n)) {
    t.AjouteTexte("à ").AjouteChaine(a).AjouteTexte(pluriel ? " et" : " ou").AjouteTexte(" à ").AjouteChaine(b);
    place(q);
  } else if (!r || !FinitOuCommence(r, n) ||
             (!(r->DonneCategorie() >= 4 && r->DonneCategorie() <= 6) && !(r->mot && r->mot->EstCategorie(154)))) {
    Mot* si = nullptr;
    if (ArbreEstMotIlEtGenreEgal1(n)) {
      const RelaisAnalex* x = n->mot->DonneAnalex();
      // Looks for an elided «si» ending exactly where the pronoun starts. The pair cannot keep the
      // elision, so «s’il» becomes «si lui ou elle» and the replacement starts at «si».
      if (x) si = x->TrouveMotFinissantAPosition(n->mot->DonneDebut(), EstMotSiConjEtDrapeauMorpho2, false, true);
    }
    if (si) {
      if (position) *position = static_cast<std::uint32_t>(si->DonneDebut());
      t.AjouteTexte("si ").AjouteTexte(n->DonneNombreLex() == 1 ? "lui ou elle" : "eux et elles");
    } else {
      // No introducer is included here and position keeps the caller's value.
      t.AjouteChaine(a).AjouteTexte(pluriel ? " et " : " ou ").AjouteChaine(b);
    }
  } else {
    place(r);
    const kdt::ChaineN rf = Minuscules(Ecrite(r));
    SArbre* s = n->DonneDependantGauche(252);
    kdt::ChaineN sf;
    auto ajouteS = [&] {
      t.AjouteChaine(sf);
      if (!DrapeauMorpho2(s)) t.AjouteTexte(" ");
    };
    if (s && s->mot) {
      // Overrides the start set for r, because s is written before it in the replacement.
      place(s);
      sf = Minuscules(Ecrite(s));
      ajouteS();
    }
    t.AjouteChaine(rf);
    if (!DrapeauMorpho2(r)) t.AjouteTexte(" ");
    t.AjouteChaine(a).AjouteTexte(pluriel ? " et " : " ou ");
    // Both introducers are repeated in the same order, giving the pattern s r a «ou» s r b.
    if (s && s->mot) ajouteS();
    // The second r is adapted to b, not copied from the first half: before a vowel or h, a word
    // with trait 1228 is elided, so «de» becomes «d’» with no space.
    if (!vb)
      t.AjouteChaine(rf).AjouteTexte(" ");
    else if (r->ATrait(1228))
      t.AjouteChaine(Minuscules(FormeEliseeDe(r)));
    else
      t.AjouteChaine(rf).AjouteTexte(" ");
    t.AjouteChaine(b);
  }
  if (sortie) *sortie = Texte(t);
}

void DonneTexteDoubletMot(kdt::ChaineN* sortie, SArbre* n) {
  // Emptied first, so each early return below means there is no doublet.
  if (sortie) *sortie = kdt::ChaineN("");
  if (!n || !n->mot || !VarieEnGenre(n)) return;
  kdt::ChaineN m, f;
  // The masculine comes first whichever form was written: «directrice» gives «directeur ou
  // directrice».
  if (n->DonneGenreLex() == 1) {
    m = Ecrite(n);
    f = n->mot->DonneFormeAutreGenre(0, true);
  } else {
    f = Ecrite(n);
    m = n->mot->DonneFormeAutreGenre(0, false);
  }
  m.Minusculise();
  f.Minusculise();
  // Identical forms, or a missing one, would give a meaningless pair such as «élève ou élève».
  if (m == f || m.EstVide() || f.EstVide()) return;
  if (sortie) *sortie = m + kdt::ChaineN(" ou ") + f;
}
