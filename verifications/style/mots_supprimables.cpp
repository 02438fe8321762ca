// Removable demonstratives and the heavy formulas built on them («et ce»,
// «c’est … que», «c’est pour cela que», «c’est alors que», «c’est vrai
// que», «ce qu’il faut, c’est que»), with the lighter wording.
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_pronoms_que.h"
#include "verifications/style/style_interne.h"

namespace {

constexpr int kArticleMotsSupprimables = 1634;

const kdt::ChaineN& TexteAinsi() {
  static const kdt::ChaineN t(u"ainsi");
  return t;
}
const kdt::ChaineN& TexteIlEstVrai() {
  static const kdt::ChaineN t(u"il est vrai");
  return t;
}
// This version differs from the next one only by its final blank; VoilaPourquoi picks between them
// according to the elision of «que».
const kdt::ChaineN& TexteVoilaPourquoiEspace() {
  static const kdt::ChaineN t(u"voilà pourquoi ");
  return t;
}
const kdt::ChaineN& TexteVoilaPourquoi() {
  static const kdt::ChaineN t(u"voilà pourquoi");
  return t;
}

// The outputs of one case.
struct Trouve {
  // The three pointers belong to the caller of SignaleMotsSupprimables. They are written only
  // through Rends, so they keep their previous values when no case applies.
  PassePrismes& passe;
  int* debut;
  int* fin;
  ErrInfoImpl** info;

  // Fills all the outputs at once and returns true, which lets a case end with a single return
  // statement.
  bool Rends(int d, int f, const typContexteDirect& message, TypeSuggestion suggestion) {
    *debut = d;
    *fin = f;
    *info = CreeSuggestionStyle(passe, EB_Lourdeur, message, kArticleMotsSupprimables, std::move(suggestion));
    return true;
  }
};

bool EstMot(SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); }
bool EstCategorieMot(SArbre* n, std::uint16_t c) { return n && n->mot && n->mot->EstCategorie(c); }

// «être» in the present indicative.
bool EstEtrePresent(SArbre* n) {
  // These are bit tests, so a form that is also something else, for example with value 3, still
  // passes.
  return EstMot(n, MotFixeEtreV) && (n->DonneTraitsVerbaux() & 1) && (n->DonneTempsCompose() & 1);
}

TypeSuggestion Texte(const kdt::ChaineN& t) { return TypeSuggestion{t, 0}; }

// 0. «, et ce, »: the demonstrative between its commas.
bool EtCeIncise(SArbre* n, Trouve& t) {
  // The span starts as the group itself and widens on each side to a comma when one is found: for
  // a group at 12–17 with commas at 10 and 17–18, it becomes 10–18. A side without a comma keeps
  // its own edge.
  int debut = n->DonneDebut(), fin = n->DonneFin();
  if (Mot* v = n->TrouveMotPrecedent(EstCategVirgule)) {
    debut = v->DonneDebut();
  } else if (SArbre* et = n->DonneDependantGauche(163); et && et->mot) {
    if (Mot* v2 = et->mot->TrouveMotAGauche(EstCategVirgule, false, false)) debut = v2->DonneDebut();
  }
  if (Mot* v = n->TrouveMotSuivant(EstCategVirgule))
    fin = v->DonneFin();
  else if (n->mot)
    if (Mot* v2 = n->mot->TrouveMotADroite(EstCategVirgule, false, false)) fin = v2->DonneFin();
  typContexteDirect msg;
  msg.AjouteTexte("Le pronom démonstratif \vGet\vg ");
  AjouteRenvoi(msg, n, 1);
  msg.AjouteTexte(" peut être supprimé.");
  return t.Rends(debut, fin, msg, kSuggereSuppression);
}

// Covers two unrelated shapes. In the first, the whole «cela» group is deleted and the message
// shows `q` followed by the verb; in the second, «cela» is the subject and has one exclusive
// dependent 257.
bool CelaSimplifiable(SArbre* n, SArbre* p, const Maman& lien, Trouve& t) {
  SArbre* q = p->DonneDependantGauche(244);
  SArbre* d92 = p->DonneDependantDroite(92);
  if ((p->DonneCategorie() == 436 || p->DonneCategorie() == 321) && EstCategorieMot(q, 8) &&
      n->DonneCategorie() == 406 && n->DependantsTousParmiCodes(false, {249}) &&
      (p->ATrait(1114) || (d92 && d92->ATrait(1114)))) {
    typContexteSansStyle sugg;
    AjouteRenvoi(sugg, q, 6);
    sugg.AjouteTexte(" ");
    AjouteRenvoi(sugg, p, 5);
    typContexteDirect msg;
    AjouteRenvoi(msg, q, 6);
    msg.AjouteTexte(" ");
    AjouteRenvoi(msg, n, 6);
    msg.AjouteTexte(" peut être simplifié. Exemple : «").AjouteChaine(sugg.texte).AjouteTexte("».");
    return t.Rends(n->DonneDebut(), FinMot(n), msg, kSuggereSuppression);
  }
  SArbre* d = nullptr;
  // Either `d` or the pronoun can go, and the message shows both wordings. The bound itself
  // deletes just the pronoun, so applying it yields the first wording.
  if (n->DonneDependantExclusif(257, &d, false) && d && lien.relation == 295 && p->DonneDependantGauche(295)) {
    typContexteSansStyle sugg1, sugg2;
    AjouteRenvoi(sugg1, d, 6);
    sugg1.AjouteTexte(" ");
    AjouteRenvoi(sugg1, p, 28);
    AjouteRenvoi(sugg2, n, 1);
    sugg2.AjouteTexte(" ");
    AjouteRenvoi(sugg2, p, 28);
    typContexteDirect msg;
    AjouteRenvoi(msg, d, 6);
    msg.AjouteTexte(" ou ");
    AjouteRenvoi(msg, n, 1);
    msg.AjouteTexte(" peut être supprimé pour alléger la phrase : «").AjouteChaine(sugg1.texte);
    msg.AjouteTexte("…» ou «").AjouteChaine(sugg2.texte).AjouteTexte("…»");
    return t.Rends(DebutMot(n), FinMot(n), msg, kSuggereSuppression);
  }
  return false;
}

// Three independent shapes are tried for a demonstrative that is the subject of the root `r`. The
// last one ends the search, so it may return false directly.
bool SujetSupprimable(SArbre* n, SArbre* r, Trouve& t) {
  // Here the order is reversed: the text from the pronoun to the end of `x` is replaced by `x`
  // followed by the root.
  if (SArbre* x = r->DonneDependantDroite(297); x && x->DonneCategorie() == 423) {
    typContexteSansStyle sugg;
    AjouteRenvoi(sugg, x, 9);
    sugg.AjouteTexte(" ");
    AjouteRenvoi(sugg, r, 32);
    typContexteDirect msg;
    msg.AjouteTexte("Le pronom démonstratif ");
    AjouteRenvoi(msg, n, 6);
    msg.AjouteTexte(" peut être supprimé à l’aide d’une inversion («").AjouteChaine(sugg.texte).AjouteTexte("»).");
    return t.Rends(n->DonneDebut(), x->DonneFin(), msg, Texte(sugg.texte));
  }
  // `y` must end exactly where the pronoun starts. With the pronoun gone, `y` takes its place as
  // subject, so the comma that separated them has to be deleted too.
  if (SArbre* y = r->DonneDependantGauche(142); y && y->DonneCategorie() == 464 && y->DonneFin() == n->DonneDebut()) {
    int debut = n->DonneDebut();
    if (SArbre* v = y->TrouveDansDependantsDroite(ArbreEstCategVirgule, false, false))
      debut = v->DonneDebut();
    else if (Mot* v2 = n->TrouveMotPrecedent(EstCategVirgule))
      debut = v2->DonneDebut();
    typContexteSansStyle sugg;
    AjouteRenvoi(sugg, y, 8);
    sugg.AjouteTexte(" ");
    AjouteRenvoi(sugg, r, 28);
    typContexteDirect msg;
    msg.AjouteTexte("Le pronom démonstratif ");
    AjouteRenvoi(msg, n, 6);
    msg.AjouteTexte(" peut être supprimé («").AjouteChaine(sugg.texte).AjouteTexte("…»).");
    return t.Rends(debut, FinMot(n), msg, kSuggereSuppression);
  }
  SArbre* z = r->DonneDependant(297);
  if (EstMot(r, MotFixeFaireV) && z && z->DonneCategorie() == 468) {
    SArbre* w = r->DonneDependantDroite(292);
    SArbre* v = r->DonneDependantDroite(57);
    // The duration, `w` or `v`, must touch the clause `z`, because everything from the pronoun to
    // the end of `z` is replaced and only the parts copied below survive. `v` must also bear trait
    // 1114, itself or through its 92 dependent.
    if (w && w->DonneFin() != z->DonneDebut()) w = nullptr;
    SArbre* v92 = v ? v->DonneDependantDroite(92) : nullptr;
    if (v && !(v->DonneFin() == z->DonneDebut() && (v->ATrait(1114) || (v92 && v92->ATrait(1114))))) v = nullptr;
    if (!v && !w) return false;
    typContexteSansStyle sugg;
    AjouteRenvoi(sugg, z, 31);
    // Rebuilds the sentence around the clause: «cela fait deux ans qu’il travaille» turns into the
    // clause, then «depuis», an optional 64 dependent, then the duration. When both candidates
    // remain, `v` is used.
    sugg.AjouteTexte(" depuis");
    if (SArbre* d64 = r->DonneDependantDroite(64)) {
      sugg.AjouteTexte(" ");
      AjouteRenvoi(sugg, d64, 6);
    }
    sugg.AjouteTexte(" ");
    AjouteRenvoi(sugg, v ? v : w, 6);
    typContexteDirect msg;
    msg.AjouteTexte("Le pronom démonstratif ");
    AjouteRenvoi(msg, n, 6);
    msg.AjouteTexte(" peut être supprimé.");
    return t.Rends(n->DonneDebut(), z->DonneFin(), msg, Texte(sugg.texte));
  }
  return false;
}

// Whether N ends where R's word starts.
bool JusteAvantMot(SArbre* n, SArbre* r) { return n->DonneFin() == DebutMot(r); }

bool EstCeOuCa(SArbre* v) { return EstMot(v, MotFixeCela) || EstMot(v, MotFixeCaPronDem); }

// Recognises «c’est pour cela que» and «c’est pour cette raison que». The replacement runs from
// the pronoun to the end of «que» and leaves the clause alone: «c’est pour cela que je pars» gives
// «voilà pourquoi je pars».
bool VoilaPourquoi(SArbre* n, SArbre* r, Trouve& t) {
  SArbre* v = r->DonneDependantDroite(57);
  if (!v) return false;
  SArbre* i = nullptr;
  if (EstCeOuCa(v)) {
    // The pointer is cleared on failure so that nothing the call may have written reaches the
    // «pour» test below.
    if (!v->DonneDependantExclusif(244, &i, true)) i = nullptr;
  } else if (EstMot(v, MotFixeMotif) || EstMot(v, MotFixeRaison)) {
    SArbre* ce = v->DonneDependantGauche(122);
    // The noun may have no dependents other than those listed. Any other complement would
    // disappear with the formula.
    if (EstMot(ce, MotFixeCeDet) && v->DependantsTousParmiCodes(false, {244, 122, 151, 150}))
      i = v->DonneDependantGauche(244);
  }
  if (!EstMot(i, MotFixePourPrep)) return false;
  SArbre* e = r->DonneDependantDroite(11);
  // The clause must follow the complement immediately, and its left dependent 103 marks the end of
  // the text to replace.
  SArbre* f = e && e->DonneDebut() == v->DonneFin() ? e->DonneDependantGauche(103) : nullptr;
  if (!f) return false;
  typContexteSansStyle sugg;
  AjouteRenvoi(sugg, e, 27);
  typContexteDirect msg;
  msg.AjouteTexte("La formule ");
  AjouteRenvoi(msg, r, 26);
  msg.AjouteTexte(" \vGque\vg peut être simplifiée, par exemple : «Voilà pourquoi ")
      .AjouteChaine(sugg.texte)
      .AjouteTexte("…»");
  // An elided «qu’» is followed by no blank: the rewording brings it.
  const bool blanc = f->mot && f->MotDrapeauMorpho2();
  return t.Rends(n->DonneDebut(), f->DonneFin(), msg, Texte(blanc ? TexteVoilaPourquoiEspace() : TexteVoilaPourquoi()));
}

// The bound deletes only «c’est alors que»; the message shows a fuller rewording with «alors»
// moved after the verb or auxiliary, as in «nous avons alors compris».
bool CEstAlorsQue(SArbre* n, SArbre* r, Trouve& t) {
  SArbre* g = r->DonneDependantDroite(62);
  if (!g || g->DonneCategorie() != 337) return false;
  SArbre* a = g->DonneDependantGauche(102);
  SArbre* s = g->DonneDependantGauche(295);
  // A subject is required because the reworded sentences below begin with it.
  if (!EstMot(a, MotFixeAlorsConj) || FinMot(r) != a->DonneDebut() || !s) return false;
  typContexteDirect msg;
  msg.AjouteTexte("La formule \vGc’est alors que\vg ");
  msg.AjouteTexte(" peut être simplifiée, par exemple : «");
  SArbre* aux = g->DonneDependantGauche(52);
  if (!aux) {
    AjouteRenvoi(msg, g, 27);
    msg.AjouteTexte(" alors…»");
  } else if (EstMot(s, MotFixeJe) && s->MotDrapeauMorpho2()) {
    AjouteRenvoi(msg, s, 6);
    AjouteRenvoi(msg, aux, 6);
    msg.AjouteTexte(" alors ");
    AjouteRenvoi(msg, g, 1);
    msg.AjouteTexte("…»");
  } else {
    AjouteRenvoi(msg, s, 6);
    msg.AjouteTexte(" ");
    // Accepts null, so each optional word can be appended without a test at the call; the blank is
    // left out after an elided form.
    auto ajoute = [&](SArbre* d) {
      if (!d) return;
      AjouteRenvoi(msg, d, 6);
      if (!(d->mot && d->MotDrapeauMorpho2())) msg.AjouteTexte(" ");
    };
    auto categorie = [&](std::uint16_t rel, std::initializer_list<std::uint16_t> cats) -> SArbre* {
      SArbre* d = g->DonneDependantGauche(rel);
      if (!d || !d->mot) return nullptr;
      for (std::uint16_t c : cats)
        if (d->mot->EstCategorie(c)) return d;
      return nullptr;
    };
    // The order of these calls is the order of the words in the message. Relation 84 is looked up
    // twice because French puts some pronouns before the object («il me l’a dit») and others after
    // it («il le lui a dit»); the category decides which place applies.
    ajoute(g->DonneDependantGauche(203));
    ajoute(categorie(84, {108}));
    ajoute(categorie(287, {108}));
    ajoute(categorie(81, {108, 148}));
    ajoute(categorie(84, {149}));
    AjouteRenvoi(msg, aux, 6);
    msg.AjouteTexte(" alors ");
    // The second part of the negation follows «alors», before the participle.
    if (SArbre* pas = g->DonneDependantGauche(26)) {
      AjouteRenvoi(msg, pas, 6);
      msg.AjouteTexte(" ");
    }
    AjouteRenvoi(msg, g, 1);
    msg.AjouteTexte("…»");
  }
  return t.Rends(n->DonneDebut(), a->DonneFin(), msg, kSuggereSuppression);
}

bool CEstVraiQue(SArbre* n, SArbre* p, Trouve& t) {
  if (!EstEtrePresent(p)) return false;
  SArbre* a = p->DonneDependantDroite(50);
  // «vrai» must have no dependent of its own and must touch both the verb and the clause, so that
  // the fixed replacement loses no word.
  if (!EstMot(a, MotFixeVrai) || !a->EstSansDependantPropre(false) || a->DonneDebut() != FinMot(p)) return false;
  SArbre* x = p->DonneDependantDroite(297);
  if (!x || x->DonneCategorie() != 468 || x->DonneDebut() != a->DonneFin()) return false;
  if (n->TrouveMotPrecedent(EstMotCaPronDem)) return false;
  typContexteDirect msg;
  msg.AjouteTexte("La formule ").AjouteTexte("\vGc’est vrai que\vg").AjouteTexte(" peut être remplacée par ");
  msg.AjouteTexte("\vGil est vrai que\vg.");
  // The bound stops where the clause starts, so «que» remains in the text: «c’est vrai que tu
  // pars» gives «il est vrai que tu pars».
  return t.Rends(n->DonneDebut(), x->DonneDebut(), msg, Texte(TexteIlEstVrai()));
}

bool CeQuilFautCEstQue(SArbre* n, SArbre* p, const Maman& lien, Trouve& t) {
  if (!EstMot(n, MotFixeCePronDem1392) || lien.relation != 142 || n->DonneDebut() != DebutMot(n) ||
      n->EstCoordination() || !p)
    return false;
  SArbre* k = n->DonneDependantDroite(271);
  if (!k || k->DonneCategorie() != 488 || !EstMot(k, MotFixeFalloir)) return false;
  SArbre* d297 = k->DonneDependantDroite(297);
  // The verb under «falloir» must have «que» as its own object, as in «ce qu’il faut savoir, c’est
  // que…». The category test also rules out a null `d297` before its dependents are read.
  if (!EstMot(k->DonneDependantGauche(10), MotFixeQuePronRel) || !EstMot(k->DonneDependantGauche(295), MotFixeIl) ||
      !EstCategorieMot(d297, 151) || !EstMot(d297->DonneDependantGauche(81), MotFixeQuePronRel))
    return false;
  SArbre* z = p->DonneDependantGauche(295);
  SArbre* g = p->DonneDependantDroite(50);
  // The pieces must follow one another without a gap: the relative group, «c’», «est», then the
  // clause. Anything inserted between them would be lost in the replacement.
  if (!EstMot(z, MotFixeCePronDem1393) || !EstEtrePresent(p) || !g || g->DonneCategorie() != 468 ||
      z->DonneDebut() != n->DonneFin() || z->DonneFin() != DebutMot(p) || g->DonneDebut() != FinMot(p))
    return false;
  typContexteSansStyle sugg, seul;
  AjouteRenvoi(sugg, k, 24);
  sugg.AjouteTexte(" ");
  AjouteRenvoi(sugg, g, 25);
  AjouteRenvoi(seul, k, 24);
  typContexteDirect msg;
  msg.AjouteTexte("La formule ");
  AjouteRenvoi(msg, n, 6);
  msg.AjouteTexte("\vG, c’est que\vg").AjouteTexte(" peut être simplifiée, par exemple : «");
  msg.AjouteChaine(sugg.texte).AjouteTexte("…»");
  // The message quotes `sugg`, which includes the clause, but the replacement is `seul`: the bound
  // ends at «est», so adding the clause would write it twice.
  return t.Rends(n->DonneDebut(), FinMot(p), msg, Texte(seul.texte));
}

bool EstQueOuDont(SArbre* d) { return EstMot(d, MotFixeQuePronRel) || EstMot(d, MotFixeDont); }

bool GroupeNominalPossible(SArbre* n, const Maman& lien, Trouve& t) {
  const std::uint16_t c = n->DonneCategorie();
  // Categories 397, 412 and 440 qualify on their own; 333 also needs relation 81 or 50.
  if (!(c == 397 || c == 412 || c == 440 || (c == 333 && (lien.relation == 81 || lien.relation == 50)))) return false;
  SArbre* k = n->DonneDependantDroite(271);
  if (!k || (k->DonneCategorie() != 480 && k->DonneCategorie() != 488) || k->DonneDebut() != FinMot(n)) return false;
  SArbre* premier = nullptr;
  // Only the first left link that is not parenthetical is examined. If it is not «que» or «dont»,
  // the case fails even when one of them comes later.
  for (int i = 0; i < k->DonneNoeudPorteur()->nbLiens; ++i) {
    const LienArbre& l = k->DonneNoeudPorteur()->liens[i];
    if ((l.indicateurs & kLienAGauche) && !EstRelationIncidente(l.relation) && l.dependant) {
      premier = l.dependant;
      break;
    }
  }
  if (!EstQueOuDont(premier)) return false;
  typContexteDirect msg;
  msg.AjouteTexte("Vérifiez si ");
  AjouteRenvoi(msg, n, 2);
  msg.AjouteTexte(" ");
  AjouteRenvoi(msg, k, 8);
  msg.AjouteTexte(" peut être remplacé par un groupe nominal, par exemple : «ce que tu dis → ton propos».");
  return t.Rends(n->DonneDebut(), FinMot(k), msg, Texte(kdt::ChaineN(u"")));
}

}  // namespace

// Returns true as soon as one case has filled the outputs, so a call gives one suggestion at most
// and the order of the tests sets the priority. On false, the outputs must not be read.
bool SignaleMotsSupprimables(const Maman& lien, PassePrismes& passe, int* debut, int* fin, ErrInfoImpl** info) {
  SArbre* n = lien.noeud;
  if (!n || !n->mot) return false;
  Trouve t{passe, debut, fin, info};
  // This category goes straight to its own case, since the word filter below applies to the
  // demonstratives of the other cases.
  if (n->DonneCategorie() == 271) return EtCeIncise(n, t);
  const Mot* w = n->mot;
  if (!(w->EstCategorie(119) || w->EstCategorie(121) || w->EstCategorie(122) || w->EstMotFixe(MotFixeCeci) ||
        w->EstMotFixe(MotFixeCela) || w->EstMotFixe(MotFixeCiPronDem)))
    return false;
  SArbre* p = NoeudParent(lien);
  Maman* racine = DonneRacineMaman(const_cast<Maman*>(&lien));
  SArbre* r = racine ? racine->noeud : nullptr;
  if (p && (w->EstMotFixe(MotFixeCela) || w->EstMotFixe(MotFixeCaPronDem)) && CelaSimplifiable(n, p, lien, t))
    return true;
  // The pronoun must be the root's own subject node and have no dependent, because the cases that
  // rely on this flag delete or replace it whole.
  const bool sujetRacine = r && r != n && r->DonneDependantGauche(295) == n && n->EstSansDependantPropre(false);
  if (sujetRacine && SujetSupprimable(n, r, t)) return true;
  SArbre* i = nullptr;
  // «comme cela» becomes «ainsi»: the bound starts at «comme», so both words are replaced
  // together.
  if (n->DonneDependantExclusif(244, &i, true) && EstMot(i, MotFixeCommeConj463) &&
      (lien.relation == 62 || lien.relation == 57)) {
    typContexteDirect msg;
    msg.AjouteTexte("La formule ");
    AjouteRenvoi(msg, n, 6);
    msg.AjouteTexte(" peut être remplacée par le mot ").AjouteTexte("\vGainsi\vg.");
    return t.Rends(i->DonneDebut(), FinMot(n), msg, Texte(TexteAinsi()));
  }
  if (w->EstMotFixe(MotFixeCePronDem1393) && sujetRacine) {
    if (EstMot(r, MotFixeEtreV) && JusteAvantMot(n, r)) {
      // The bound starts at `q`, which must touch the pronoun, so `q`, the pronoun and the verb
      // are all replaced by the verb followed by «-ce».
      if (SArbre* q = r->DonneDependant(154); q && q->DonneFin() == n->DonneDebut()) {
        typContexteSansStyle sugg;
        AjouteRenvoi(sugg, r, 1);
        sugg.AjouteTexte("-ce");
        typContexteDirect msg;
        msg.AjouteTexte("La construction ");
        AjouteRenvoi(msg, q, 1);
        msg.AjouteTexte(" ");
        AjouteRenvoi(msg, r, 30);
        msg.AjouteTexte(" peut être allégée en ");
        AjouteRenvoi(msg, r, 1);
        msg.AjouteTexte("\vG-ce\vg, simplement.");
        return t.Rends(q->DonneDebut(), FinMot(r), msg, Texte(sugg.texte));
      }
      if (VoilaPourquoi(n, r, t)) return true;
      if (EstEtrePresent(r) && CEstAlorsQue(n, r, t)) return true;
    }
    // This case works from the parent of the link, not from the root used by the tests above, and
    // therefore needs its own null check.
    if (p && CEstVraiQue(n, p, t)) return true;
  }
  if (CeQuilFautCEstQue(n, p, lien, t)) return true;
  return GroupeNominalPossible(n, lien, t);
}
