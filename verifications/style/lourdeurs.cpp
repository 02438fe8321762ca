// Heavy constructions: a superfluous «alors» or «être», a word repeated at
// once, «qui est» or «que j’ai» before a participle, and heavy determiners
// and words («ledit», «et/ou», «nonobstant», «ci-après»).
#include "analyse/predicats_autres_structures.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/sarbre.h"
#include "constantes/ensembles_categories.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "mots/predicats_lectures_douteuses.h"
#include "verifications/style/style_interne.h"

namespace {

constexpr int kArticleAdverbeSuperflu = 1632, kArticleEtreSuperflu = 1630, kArticleRepetition = 1631,
              kArticleAllegeable = 1644;

// Accepts a null node or a node without a word, so the result of a dependent lookup can be passed
// straight in.
bool EstMot(SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); }

void Ecris(PassePrismes& passe, int debut, int fin, int article, const typContexteDirect& msg,
           TypeSuggestion suggestion) {
  // An empty or reversed span stops here, before the suggestion object is created, so none is made
  // without a bound to carry it.
  if (fin <= debut) return;
  ErrInfoImpl* info = CreeSuggestionStyle(passe, EB_Lourdeur, msg, article, std::move(suggestion));
  AjouteBornePrismeMsg(passe, debut, fin, PrismeCadre(234), info, 17);
}

bool EstCategorie337Ou375(SArbre* n) { return n->DonneCategorie() == 337 || n->DonneCategorie() == 375; }

// The first left dependent «alors» of relation 64 (parenthetical links skipped).
SArbre* AlorsAGauche(SArbre* n) {
  // Null is accepted because SignaleAdverbeSuperflu passes the result of a lookup that may find
  // nothing.
  if (!n) return nullptr;
  SArbre* p = n->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if (!(l.indicateurs & kLienAGauche) || !l.dependant || EstRelationIncidente(l.relation)) continue;
    if (l.relation == 64 && EstMot(l.dependant, MotFixeAlorsAdv)) return l.dependant;
  }
  return nullptr;
}

// The first left dependent that names the clause «alors» follows (case B).
SArbre* ClauseAGauche(SArbre* n) {
  SArbre* p = n->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    SArbre* d = l.dependant;
    if (!(l.indicateurs & kLienAGauche) || !d || EstRelationIncidente(l.relation)) continue;
    // Two shapes qualify: a word of category 35 with trait 4170, or the fixed word «cas»
    // introduced by «dans» whose determiner has trait 1068 and number 1. The first link that fits
    // wins, in the order of the link table.
    if (d->ATrait(4170) && d->mot && d->mot->EstCategorie(35) && (l.relation == 64 || l.relation == 102)) return d;
    if (l.relation == 62 && EstMot(d, MotFixeCas)) {
      SArbre* det = d->DonneDependantGauche(122);
      SArbre* intro = d->DonneIntroducteur();
      if (det && det->ATrait(1068) && det->DonneNombreLex() == 1 && EstMot(intro, MotFixeDans)) return d;
    }
  }
  return nullptr;
}

bool ARelation1(SArbre* racine) { return racine && racine->ChercheDependantRecursif(1); }

}  // namespace

// Tries two patterns in turn. The first needs a left clause of category 337 or 375 with a 102
// dependent bearing trait 4170; the second relies on ClauseAGauche. `r` is the «alors» to delete
// and `nomme` the word or clause quoted in the message.
void SignaleAdverbeSuperflu(const Maman& lien, PassePrismes& passe) {
  SArbre* n = lien.noeud;
  SArbre* r = nullptr;
  SArbre* nomme = nullptr;
  std::uint16_t mode = 1;
  SArbre* q = n->ChercheDependantGaucheSelon(EstCategorie337Ou375, true);
  SArbre* i = q ? q->DonneDependantGauche(102) : nullptr;
  if (i && i->ATrait(4170)) {
    r = AlorsAGauche(n);
    if (!r && lien.relation == 230) r = AlorsAGauche(NoeudParent(lien));
    if (!r) r = AlorsAGauche(n->DonneDependantGauche(11));
    // «alors» must start at or after the end of the clause. For a clause ending at 20, an «alors»
    // at 22 is kept, while one at 5 leaves `nomme` null and sends control to the second pattern.
    if (r && r->DonneDebut() >= q->DonneFin()) nomme = i;
  }
  if (!nomme) {
    SArbre* c = ClauseAGauche(n);
    if (!c) return;
    r = AlorsAGauche(n);
    if (!r || r->DonneDebut() < c->DonneFin()) return;
    nomme = c;
    mode = 6;
  }
  // The lookup takes a non-const link, hence the cast. When no root is found, the relation 1 test
  // runs on the node itself.
  Maman* racine = DonneRacineMaman(const_cast<Maman*>(&lien));
  if (ARelation1(racine ? racine->noeud : n)) return;
  typContexteDirect msg;
  msg.AjouteTexte("L’adverbe ");
  AjouteRenvoi(msg, r, 1);
  msg.AjouteTexte(" est superflu quand il suit une ").AjouteTexte("proposition introduite par ");
  AjouteRenvoi(msg, nomme, mode);
  if (mode == 1) msg.AjouteTexte(".");
  int fin = FinMot(r);
  // The comma is deleted with «alors» only when it touches it: for a word ending at 27, a comma at
  // 27–28 moves the end to 28, whereas one further on is left in place.
  if (Mot* v = r->mot ? r->mot->TrouveMotADroite(EstCategVirgule, false, false) : nullptr; v && v->DonneDebut() == fin)
    fin = v->DonneFin();
  Ecris(passe, DebutMot(r), fin, kArticleAdverbeSuperflu, msg, kSuggereSuppression);
}

void SignaleEtreSuperflu(const Maman& lien, PassePrismes& passe) {
  SArbre* n = lien.noeud;
  if (!EstMot(n, MotFixeEtreV) || n->EstCoordination()) return;
  // The bearer node `c` supplies both the argument of the «avoir l’air» test and the end of the
  // replaced span.
  SArbre* c = n->DonneNoeudPorteur();
  SArbre* p = NoeudParent(lien);
  if (!p || !p->mot) return;
  const bool sembler = lien.relation == 100 && (EstMot(p, MotFixeSembler) || EstMot(p, MotFixeParaitre));
  const bool air = lien.relation == 85 && p->EstAvoirLAir(c, false);
  if ((!sembler && !air) || !p->DonneDependantGauche(295)) return;
  typContexteDirect msg;
  msg.AjouteTexte("Le verbe \vGêtre\vg est superflu dans ");
  AjouteRenvoi(msg, p, 29);
  msg.AjouteTexte(air ? " \vGd’être\vg." : " \vGêtre\vg.");
  typContexteSansStyle sugg;
  SArbre* m = p->DonneDependantGauche(203);
  // `m` is kept only when it ends exactly where the verb starts. The span begins at `m`, so words
  // lying between the two would otherwise vanish from the replacement.
  if (m && m->DonneFin() != DebutMot(p)) m = nullptr;
  if (m && m->mot) {
    sugg.AjouteChaine(m->mot->DonneChaine());
    // A word with morphological flag 2 is joined to the next without a blank, as an elided form
    // is; the others need the blank added.
    if (!m->MotDrapeauMorpho2()) sugg.AjouteTexte(" ");
  }
  AjouteRenvoi(sugg, p, 29);
  Ecris(passe, m ? DebutMot(m) : DebutMot(p), FinMot(c), kArticleEtreSuperflu, msg, TypeSuggestion{sugg.texte, 0});
}

void SignaleRepetition(const Maman& lien, PassePrismes& passe) {
  SArbre* n = lien.noeud;
  SArbre* p = NoeudParent(lien);
  if (ArbreEstPropriete406Ou435(n) || n->ATrait(4137) || EstCategorieSigne(n->DonneCategorie()) ||
      n->DonneCategorie() == 85 || (p && p->ChercheDependantRecursif(143)))
    return;
  const int e = FinMot(n);
  int f = 0;
  // The span runs from the end of the first occurrence to the `f` given by the search, so deleting
  // it keeps the first occurrence and removes the repeated one.
  if (!TrouveRepetition(n->mot, lien, e, &f)) return;
  typContexteDirect msg;
  msg.AjouteTexte("La répétition ").AjouteTexte(n->mot->EstLocution() ? "de l’expression " : "du mot ");
  AjouteRenvoi(msg, n, 1);
  msg.AjouteTexte(" est lourde, même si elle est correcte ici. Une reformulation serait préférable.");
  Ecris(passe, e, f, kArticleRepetition, msg, kSuggereSuppression);
}

namespace {

// These are equality tests, not bit tests: a form whose mood or tense value holds another bit
// besides 1 is refused.
bool EstEtreOuAvoirPresent(SArbre* a, NoMotFixe verbe) {
  return EstMot(a, verbe) && a->DonneTraitsVerbaux() == 1 && a->DonneTempsCompose() == 1;
}

// The right dependent 271 of category `k` whose word is a past participle of category 205.
SArbre* ParticipeRelatif(SArbre* n, std::uint16_t k) {
  SArbre* d = n->DonneDependantDroite(271);
  return d && d->DonneCategorie() == k && d->mot && d->mot->EstCategorie(205) ? d : nullptr;
}

}  // namespace

// Expects a node that has a word. In «les livres qui sont publiés» the deletion covers «qui sont»
// and leaves «les livres publiés», which is why the participle needs one of the four listed
// traits.
void SignaleQuiAllegeable(const Maman& lien, PassePrismes& passe) {
  SArbre* n = lien.noeud;
  if (n->DonneCategorie() != 510 || !n->mot->EstCategorie(45)) return;
  SArbre* k = ParticipeRelatif(n, 454);
  if (!k || !(k->ATraitSyntaxique(1) || k->ATrait(2658) || k->ATrait(2654) || k->ATrait(2662))) return;
  SArbre* s = k->DonneDependantGauche(295);
  SArbre* a = k->DonneDependantGauche(52);
  // The auxiliary must start exactly where «qui» ends. The deletion goes from one to the other, so
  // anything in between would be lost.
  if (!s || s->DonneCategorie() != 128 || !EstEtreOuAvoirPresent(a, MotFixeEtreV) || a->DonneDebut() != s->DonneFin())
    return;
  typContexteDirect msg;
  msg.AjouteTexte("La construction ");
  AjouteRenvoi(msg, n, 6);
  msg.AjouteTexte(" peut être allégée en supprimant ").AjouteTexte("\vGqui\vg ");
  AjouteRenvoi(msg, a, 1);
  msg.AjouteTexte(".");
  Ecris(passe, s->DonneDebut(), FinMot(a), kArticleAllegeable, msg, kSuggereSuppression);
}

// Deletes from «que» to the end of the auxiliary: «les photos que j’ai prises» becomes «les photos
// prises». The subject goes too, so it is restricted to a short list of personal pronouns and
// «on».
void SignaleQueAllegeable(const Maman& lien, PassePrismes& passe) {
  SArbre* n = lien.noeud;
  if (n->DonneCategorie() != 510 || !n->mot->EstCategorie(45) || lien.relation == 261) return;
  SArbre* k = ParticipeRelatif(n, 488);
  // Any left dependent outside subject, auxiliary and object, such as an adverb, rules the case
  // out, since the deletion would take it away as well.
  if (!k || !k->DependantsGaucheTousParmiCodes(false, {295, 52, 81})) return;
  SArbre* s = k->DonneDependantGauche(295);
  if (!s || !s->mot) return;
  const Mot* sm = s->mot;
  if (!(sm->EstMotFixe(MotFixeJe) || sm->EstMotFixe(MotFixeTu) || sm->EstMotFixe(MotFixeOn) ||
        sm->EstMotFixe(MotFixeLOn) || sm->EstMotFixe(MotFixeNousPronPers1411) ||
        sm->EstMotFixe(MotFixeVousPronPers1415)))
    return;
  SArbre* o = k->DonneDependantGauche(81);
  SArbre* a = k->DonneDependantGauche(52);
  if (!o || !o->mot || !o->mot->EstCategorie(126) || !EstEtreOuAvoirPresent(a, MotFixeAvoir) ||
      k->DonneDependantDroite(83))
    return;
  // When the antecedent hangs from its parent by relation 295, a 50 dependent of that parent which
  // itself has a 261 dependent silences the rule.
  if (SArbre* p = NoeudParent(lien); lien.relation == 295 && p)
    if (SArbre* d50 = p->DonneDependant(50); d50 && d50->DonneDependant(261)) return;
  typContexteDirect msg;
  // Only bare «on» takes «qu’»; «l’on» starts with a consonant and keeps «que».
  msg.AjouteTexte("Vérifiez si la construction ").AjouteTexte(sm->EstMotFixe(MotFixeOn) ? "\vGqu’\vg" : "\vGque\vg ");
  AjouteRenvoi(msg, s, 6);
  // An elided subject such as «j’» is followed directly by the auxiliary, so no blank is written
  // after it.
  if (!sm->EstDrapeauMorpho2()) msg.AjouteTexte(" ");
  AjouteRenvoi(msg, a, 1);
  msg.AjouteTexte(" ");
  AjouteRenvoi(msg, k, 1);
  msg.AjouteTexte(" peut être allégée en ");
  AjouteRenvoi(msg, k, 1);
  msg.AjouteTexte(", simplement.");
  Ecris(passe, o->DonneDebut(), FinMot(a), kArticleAllegeable, msg, kSuggereSuppression);
}

namespace {

// Returns a reference to a static string, which stays valid after the call. An argument absent
// from the list yields «ce», so a new word must be added both as a constant and in the loop; the
// final blank of «à » and «de » counts in the comparison.
const kdt::ChaineN& Texte(const char16_t* t) {
  // The constant suggestion words, made once.
  static const kdt::ChaineN kCe(u"ce"), kCes(u"ces"), kCet(u"cet"), kCette(u"cette"), kMalgre(u"malgré"), kOu(u"ou"),
      kA(u"à "), kDe(u"de ");
  for (const kdt::ChaineN* c : {&kCe, &kCes, &kCet, &kCette, &kMalgre, &kOu, &kA, &kDe})
    if (c->Vue() == t) return *c;
  return kCe;
}

bool ATrait4235(Mot* m) { return m->ATrait(4235); }

bool EstCiApres(Mot* autre, void*) { return autre->EstMotFixe(MotFixeCiApres); }

bool EstNominal45Ou68Ou510(SArbre* d) {
  const std::uint16_t c = d->DonneCategorie();
  return c == 45 || c == 68 || c == 510;
}

}  // namespace

// The cases are exclusive: a «ledit» or «cedit» determiner is fully handled first, then «et/ou»
// and «nonobstant», then «ci-après». Each reports at most one suggestion.
void SignaleDeterminantAllegeable(const Maman& lien, PassePrismes& passe) {
  SArbre* n = lien.noeud;
  SArbre* d = n->DonneDependantGauche(122);
  if (d && (EstMot(d, MotFixeLedit) || EstMot(d, MotFixeCedit))) {
    kdt::ChaineN x;
    // Number is tested before gender because «ces» serves both genders; only the remaining forms
    // have to choose between «ce» and «cet».
    if (d->DonneNombreLex() == 2) {
      x = Texte(u"ces");
    } else if (d->DonneGenreLex() == 2) {
      x = Texte(u"cette");
    } else if (d->DonneFin() == DebutMot(n)) {
      // The sound that decides is that of the word right after the determiner. In «ledit accord»
      // it is the noun, giving «cet»; in «ledit nouvel accord» it is «nouvel», giving «ce».
      x = Texte(n->mot->CommenceParVoyelleOuH() && !n->mot->EmpecheElision() ? u"cet" : u"ce");
    } else if (Mot* suivant = d->TrouveMotSuivant([](Mot*) { return true; });
               suivant && suivant->DonneFin() <= FinMot(n)) {
      x = Texte(suivant->CommenceParVoyelleOuH() && !suivant->EmpecheElision() ? u"cet" : u"ce");
    }
    // `x` stays empty when no following word is found up to the end of the noun. The message then
    // speaks of a more common determiner without proposing one.
    if (x.EstVide()) {
      typContexteDirect msg;
      msg.AjouteTexte("Vérifiez si le déterminant ");
      AjouteRenvoi(msg, d, 1);
      msg.AjouteTexte(" peut être remplacé par ").AjouteTexte("un déterminant plus courant ");
      msg.AjouteTexte("pour alléger la phrase.");
      Ecris(passe, DebutMot(d), FinMot(d), kArticleAllegeable, msg, kSansSuggestion);
      return;
    }
    SArbre* i = nullptr;
    // For a contracted determiner the preposition is part of the word, so it has to be written
    // back in front: «dudit contrat» becomes «de ce contrat». The bound then starts at the
    // preposition node.
    if (d->MotDrapeauMorpho0()) {
      i = n->DonneDependantGauche(245);
      if (!i) i = n->DonneDependantGauche(249);
      if (i && i->DonneCategorie() == 5)
        x.AjouteDebut(Texte(u"à "));
      else if (i && i->DonneCategorie() == 6)
        x.AjouteDebut(Texte(u"de "));
    }
    typContexteDirect msg;
    msg.AjouteTexte("Le déterminant ");
    AjouteRenvoi(msg, d, 1);
    msg.AjouteTexte(" peut être remplacé par ").AjouteTexte("\vG").AjouteChaine(x).AjouteTexte("\vg");
    msg.AjouteTexte(" pour alléger la phrase.");
    Ecris(passe, i ? i->DonneDebut() : d->DonneDebut(), FinMot(d), kArticleAllegeable, msg, TypeSuggestion{x, 0});
    return;
  }
  const Mot* w = n->mot;
  if (w->EstMotFixe(MotFixeEtOuOu) || w->EstMotFixe(MotFixeNonobstant)) {
    const kdt::ChaineN& x = Texte(w->EstMotFixe(MotFixeEtOuOu) ? u"ou" : u"malgré");
    typContexteDirect msg;
    AjouteRenvoi(msg, n, 1);
    msg.AjouteTexte(" peut être remplacé par ").AjouteTexte("\vG").AjouteChaine(x).AjouteTexte("\vg");
    msg.AjouteTexte(" pour alléger la phrase.");
    Ecris(passe, DebutMot(n), FinMot(n), kArticleAllegeable, msg, TypeSuggestion{x, 0});
    return;
  }
  // Another reading of the word as «ci-après» is enough. The exits below keep silent when a word
  // with trait 4235 is found on either side, or when the word is tied to a nominal as its parent
  // or its first dependent.
  if (!w->EstMotFixe(MotFixeCiApres) && !n->AAutreLectureMemeEtendue(EstCiApres, nullptr)) return;
  if (w->TrouveMotADroite(ATrait4235, false, false) || w->TrouveMotAGauche(ATrait4235, false, false)) return;
  SArbre* p = NoeudParent(lien);
  if (lien.relation == 75 && p && EstNominal45Ou68Ou510(p)) return;
  SArbre* premier = nullptr;
  if (n->nbLiens > 0 && n->DependantsTousParmiCodes(false, {230, 138})) {
    premier = n->DonneNoeudPorteur()->liens[0].dependant;
    if (premier && EstNominal45Ou68Ou510(premier)) return;
  }
  typContexteDirect msg;
  msg.AjouteTexte("Vérifiez si une reformulation est possible ").AjouteTexte("de façon à supprimer le mot ");
  AjouteRenvoi(msg, n, 1);
  msg.AjouteTexte(" et ainsi alléger la phrase.");
  Ecris(passe, DebutMot(n), FinMot(n), kArticleAllegeable, msg, kSansSuggestion);
}
