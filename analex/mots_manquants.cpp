// Missing-word proposals: where the network predicts that a word is missing
// before a token and the phrase holds an empty slot after it, the predicted
// word is looked up, checked against context codes computed from the words
// around the gap, and filed over the gap with a missing-word detection. A
// predicted comma becomes a detection on the word before the gap; «que»
// after «est ce» becomes a reading of «est-ce que».
#include <algorithm>
#include <vector>

#include "analex/mots_manquants.h"

#include "analex/analex.h"
#include "analex/detecteur_mots_manquants.h"
#include "analex/detections_lexicales.h"
#include "analex/predicats_lectures.h"
#include "analex/transfert_lectures.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_comparees.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/predicats_verbes_particuliers.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/phrase.h"
#include "verbule/reglages_ling.h"

namespace mots_manquants {

namespace {

void AjouteCodeContexte(Codes& codes, std::uint32_t code) { codes.push_back(code); }

bool Contient(const Codes& codes, std::uint32_t code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// For every code `x` present when the step starts, one more code `y`.
void PourChaque(Codes& codes, std::uint32_t x, std::uint32_t y) {
  // Counted before the first append, since push_back may move the storage. Duplicates count: two
  // codes 6 in the list give two codes y.
  const auto n = std::count(codes.begin(), codes.end(), x);
  for (std::ptrdiff_t k = 0; k < n; ++k) AjouteCodeContexte(codes, y);
}

bool EstCaOuCela(const Mot* m) { return m->EstMotFixe(MotFixeCaPronDem) || m->EstMotFixe(MotFixeCela); }

// The test behind code 19, which in turn leads to code 20 and the «est-ce que» reading.
bool EstCeApresEtre(Mot* m) {
  return m->EstMotFixe(MotFixeCePronDem1393) &&
         m->TrouveMotAGauche(EstMotEtreVEtPersonnesEgal4EtNombreEgal1EtModesEgal1EtTempsEgal1, false, true);
}

bool EstLettreParmi(char16_t c, std::u16string_view lettres) {
  return lettres.find(kdt::UniCaractere::Minuscule(c)) != std::u16string_view::npos;
}

}  // namespace

// Runs after CodeContexteGauche, once per reading that starts at the gap, and the codes add up
// over these readings. The PourChaque steps act only if their left code is present: after «de»
// (code 6), a reading of category 45 adds code 3, which refuses every candidate; without code 6
// that step adds nothing.
void CodeContexteDroit(const Analex&, Mot* r, Codes& codes) {
  const typCateg c = r->DonneCategorie();
  if ((c == 45 || c == 68) &&
      (r->ATrait(1127) || r->ATrait(1247) || r->ATrait(4250) || r->ATrait(2916) || r->ATrait(1177) || r->ATrait(1206)))
    AjouteCodeContexte(codes, 1);
  if (c == 128) PourChaque(codes, 2, 3);
  if (r->DonneEtatCasse() == 6) AjouteCodeContexte(codes, 5);
  if (c == 45) PourChaque(codes, 6, 3);
  if (c == 69) PourChaque(codes, 7, 15);
  if (c == 208 || c == 205 || c == 51) PourChaque(codes, 8, 9);
  if (ATraitRegionalActif(r)) AjouteCodeContexte(codes, 15);
  if (r->EstVerbe() && (r->DonneModes() & 4) && r->ADrapeauLexieVerbe() && !r->EstOrigineEntre1Et5(true) &&
      !r->ATrait(3648) && !r->ATrait(2659) && !r->EstMotFixe(MotFixeAller) && !r->TesteInfoFormeDico(0)) {
    PourChaque(codes, 10, 11);
    // Set on the reading even when no code 10 is present and PourChaque added nothing, so
    // computing the codes can change the reading.
    r->MetsTraitLexical72();
  }
  if (EstVerbeOuAuxiliaire206EtModesBit8(r)) AjouteCodeContexte(codes, 12);
  if (EstCategNomPropre68(r)) PourChaque(codes, 14, 3);
  if (c == 73) AjouteCodeContexte(codes, 1);
  if (c == 69 || c == 71) PourChaque(codes, 16, 17);
  if (c == 84) AjouteCodeContexte(codes, 3);
  if (EstNomProbable(r)) PourChaque(codes, 18, 15);
  if ((r->EstMotFixe(507) || r->EstMotFixe(508)) && r->DonneOrigine() == 2 && r->DonnePourcentage() == 128)
    AjouteCodeContexte(codes, 15);
}

// The codes are taken in list order and the first refusal ends the check. Codes without a case
// here, such as 2, 6 or 10, refuse nothing themselves; they serve CodeContexteDroit, which derives
// others from them. The list may grow inside the loop, but each append is followed at once by a
// return.
bool EstMotManquantCompatible(Mot* m, Codes& codes) {
  const typCateg c = m->DonneCategorie();
  for (std::size_t k = 0; k < codes.size(); ++k) switch (codes[k]) {
      case 1:
        if (c == 53) return false;
        break;
      case 3:
        return false;
      case 4:
        if (EstCaOuCela(m)) return false;
        break;
      case 5:
        for (typCateg x : {53, 62, 80, 63, 58, 59, 55, 57})
          if (c == x) return false;
        break;
      case 11:
        if (c == 4 || c == 5 || c == 6) return false;
        break;
      case 12:
        if (c == 113 || EstCaOuCela(m)) {
          // Kept in the gap's codes after the refusal: CreeMotsManquants reads it to put a
          // detection on the verb instead of proposing the pronoun.
          AjouteCodeContexte(codes, 13);
          return false;
        }
        break;
      case 15:
        // With code 15 the comma category alone gets through, and it must still pass the settings
        // test at the end.
        if (c != 184) return false;
        break;
      case 17:
        if (m->EstMotFixe(MotFixeQueConj)) return false;
        break;
      case 19:
        if (m->DonneLemme() == kdt::ChaineN("que")) {
          // Tells AjouteMotsManquants that «que» was predicted after «est ce», which it turns into
          // one reading when no word was proposed.
          AjouteCodeContexte(codes, 20);
          return false;
        }
        break;
      default:
        break;
    }
  // «être» needs code 9, which comes from a code 8 on the left and a reading of category 51, 205
  // or 208 on the right. Codes that refuse outright have already been applied by now.
  if (m->EstMotFixe(MotFixeEtreV)) return Contient(codes, 9);
  if (c == 184) {
    const ReglagesFR* r = m->DonneReglagesFR();
    // A missing settings object refuses the comma, as does a setting of 0.
    return r && r->Entier(reglages_fr::pos::kPonctuationAlerterVirgulesManquantes) > 0;
  }
  return true;
}

// AjouteMotsManquants calls this once ValideNouveauMot has accepted the reading, so the detection
// goes on a filed one. The parameter `apres` changes nothing but the detection's name.
void MarqueMotManquant(Mot& m, bool apres, std::uint32_t drapeaux) {
  m.MetsDrapeau25(true);
  if (m.EstMotFixe(MotFixeAvoir)) m.AppliquePourcentage(60);
  if (m.EstMotFixe(MotFixeEtreV) && m.EstCategorie(205)) m.AppliquePourcentage(75);
  AjouteDetectionLexicale(m, apres ? "MotsManquants_General_Apres" : "MotsManquants_General_Devant", drapeaux);
}

// A retained reading: active, not a proposal of origin 1 to 6, 10 or 11, and
// of origin 12 only from the parser's fourth recovery stage.
bool EstRetenue(const Analex& a, const Mot* m) {
  // AjouteMotsManquants files its proposals with origin 10 and the shifted copies of typed tokens
  // with origin 12, so the words proposed for one gap do not serve as left context for the next.
  const int o = m->DonneOrigine();
  if (!m->EstNonElimine() || (o >= 1 && o <= 6) || o == 10 || o == 11) return false;
  // Without a parser, origin 12 is refused.
  return o != 12 || (a.DonneAnalyseur() && a.DonneAnalyseur()->DonneEtapeRelance() >= 4);
}

// The order of the tests is a priority: the first that finds a retained reading gives the single
// code, so a comma yields 2 whatever else ends there. The segment's start is excluded: in a
// segment from 3 to 9, position 3 gets no left code and 4 does.
void CodeContexteGauche(const Analex& a, int position, Codes& codes) {
  if (a.Etat() < 5 || position <= a.DonneDebutSegment() || position > a.DonneFinSegment()) return;
  const ListeMots& finissant = a.LecturesParFin(position);
  auto premiere = [&](auto&& test) -> Mot* {
    for (Mot* m : finissant)
      if (EstRetenue(a, m) && test(m)) return m;
    return nullptr;
  };
  if (premiere(EstCategVirgule)) return AjouteCodeContexte(codes, 2);
  // Away from the start of a sentence this pronoun gives no code, and the tests below still get
  // their turn.
  if (Mot* p = premiere(EstCategPronomIndefini133); p && p->EstEnDebutDePhrase(false))
    return AjouteCodeContexte(codes, 4);
  if (premiere(EstCategPrepositionDeSaufOrigine1A5)) return AjouteCodeContexte(codes, 6);
  if (premiere(EstCeApresEtre)) return AjouteCodeContexte(codes, 19);
  if (premiere(EstCategDeterminant53)) return AjouteCodeContexte(codes, 18);
  if (premiere(EstCategNomPropre68EtInfoFlexion1783SaufTraitsMasqueA)) return AjouteCodeContexte(codes, 14);
  if (premiere([](Mot* m) { return m->DonneInfoFlexion(1703); })) return AjouteCodeContexte(codes, 7);
  if (premiere(EstMotPlusAdvComparOuMoinsAdvCompar)) return AjouteCodeContexte(codes, 16);
  if (premiere(EstNomProbable)) return AjouteCodeContexte(codes, 10);
  // The broadest test comes last, so that code 8 is given only where no more specific left context
  // was found.
  if (premiere([](Mot* m) {
        return m->EstCategorie(128) || m->EstCategorie(113) || EstCaOuCela(m) ||
               (m->EstMotFixe(MotFixeAvoir) &&
                m->TrouveMotADroite([](Mot* d) { return d->EstCategorie(205) && d->ATrait(2681); }, false, true));
      }))
    AjouteCodeContexte(codes, 8);
}

// Owns what the look-up returns until it is sorted: a refused reading is deleted here, an admitted
// one passes to `sortie`. `nbJetons` is raised to 2 but not lowered, so the caller resets it for
// each gap; `codes` is shared by the calls for one gap, so a code left by one class also weighs on
// the following ones.
void CreeMotsManquants(Analex& a, int position, const kdt::ChaineN& classe, ListeMots& sortie, int& nbJetons,
                       Codes& codes) {
  ListeMots lus;
  a.CreeMotsPourChaine(lus, classe, false, true, false, false, 10, false, 0);
  for (Mot* m : lus) {
    if (!EstMotManquantCompatible(m, codes)) {
      delete m;
      continue;
    }
    if (m->ATrait(1440)) nbJetons = 2;
    sortie.push_back(m);
  }
  // Code 13 may come from an earlier class of the same gap. The detection goes on the verb
  // readings that start at the gap, as the pronoun itself was refused.
  if (Contient(codes, 13))
    for (Mot* m : a.LecturesParDebut(position))
      if (EstVerbeOuAuxiliaire206EtModesBit8(m)) AjouteDetectionLexicale(*m, "MotsManquants_PronomSiPasImperatif");
}

// Both results are null on an early return, and either may be null after it, so each is tested
// before use. With position 4 and nbJetons 2, the first word covers 4 to 5 and the second 5 to 6.
void DecontracteArticle(Analex& a, const kdt::ChaineN& texte, const kdt::ChaineN& suite, int position,
                        std::uint8_t genre, std::uint8_t nombre, int nbJetons, Mot*& premier, Mot*& second) {
  premier = second = nullptr;
  const PhraseImpl* phrase = a.DonnePhrase();
  if (!phrase || texte.EstVide() || position + 2 > a.DonneFinSegment() ||
      phrase->LgJetonDansTexteOrigAnalyse(position + 1) != 0)
    return;
  const bool suiteLibre =
      suite.EstVide() || !(kdt::UniCaractere::EstLettre(suite[0]) || kdt::UniCaractere::EstChiffre(suite[0]));
  // An empty `suite`, as AjouteMotsManquants passes, counts as free. The first letter then
  // decides: «au» sets s, «du» sets neither q nor s.
  const bool q = suiteLibre && EstLettreParmi(texte[0], u"qux");
  const bool s = suiteLibre && EstLettreParmi(texte[0], u"aus");
  // The token's case split between the two words: capitals throughout stay
  // on both, an initial capital goes to the first.
  const std::uint8_t casse = static_cast<std::uint8_t>(a.DonneCasseJeton(position) & 7);
  const std::uint8_t k1 = casse, k2 = casse == 2 ? 2 : 1;
  // Both words take the blanks the phrase keeps after the slot's last token.
  const int dernier = position + 2;
  auto prepare = [&](Mot* m, int debut, int fin, std::uint8_t k) {
    m->MetsDebut(debut);
    m->MetsFin(fin);
    m->MetsEtatCasse(k);
    RestaureCasseMot(k, false, false, m);
    m->MetsEspaceApres(phrase->DonneNbBlancsOrig(dernier), phrase->DonneTypeEspaceOrig(dernier));
  };
  // The first letter chooses the preposition and the length the article: «du» gives «de» and «le»,
  // «aux» (3 letters) «à» and «le», «desdits» (7) «de» and «ledit».
  premier = a.DonneCopieMotFixe(EstLettreParmi(texte[0], u"a") || q ? MotFixeAPrep : MotFixeDePrep);
  if (premier) {
    prepare(premier, position, position + 1, k1);
    premier->MetsCapitale((k1 & 1) || (k1 & 2));
    premier->MetsDrapeau27(true);
    premier->MetsDrapeauMorpho0(true);
  }
  second = a.DonneCopieMotFixe(texte.Longueur() <= 3 ? MotFixeLeDet : MotFixeLedit);
  if (second) {
    prepare(second, position + 1, position + nbJetons, k2);
    second->MetsCapitale(k2 == 2);
    second->MetsGenreLex(genre);
    second->MetsNombreLex(nombre);
    second->MetsDrapeauMorpho1(true);
    second->MetsDrapeauMorpho0(true);
  }
  // «du» stops here with its two words unmarked, while «au» goes on to receive flag 25 and the
  // numbers 1 and 2 on its halves.
  if (!q && !s) return;
  if (premier) {
    premier->MetsDrapeau25(true);
    premier->MetsAttributOctet(1);
  }
  if (second) {
    second->MetsDrapeau25(true);
    second->MetsAttributOctet(2);
  }
}

}  // namespace mots_manquants

// Each predicted token goes through the same steps: locate the gap, compute its codes, collect
// candidates from at most three classes, then take one outcome: a comma detection, filed words, or
// the «est-ce que» reading. The predictions may belong to an ancestor of the current segment, so
// gaps outside this segment are skipped.
void Analex::AjouteMotsManquants() {
  if (!segment_ || !phrase_ || !ReglagesLing::CorrectionNeuronaleActive(contexte_)) return;
  AnalyseNeuronale::DetectionMotsManquantsFR* detecteur = DonneDetecteurMotsManquants();
  const Segment* predictions = segment_->PremierAncetreAvecResultatsMotsManquants();
  if (!detecteur || !predictions || predictions->DonneResultatsMotsManquants().empty()) return;
  const char16_t* base = texteTravail_.Donnees();
  // Outside states 1 and 2 the offsets count from the start of the predicting segment: if its
  // first token lies at 40 in the text, an offset of 12 points to 52.
  if (etat_ != 1 && etat_ != 2 && predictions->DonneDebut() < phrase_->NbJetons())
    base += phrase_->DebutJetonDansTexteOrigAnalyse(predictions->DonneDebut());
  const int longueurTexte = static_cast<int>(texteTravail_.Longueur());
  mots_manquants::Codes codes;
  codes.reserve(16);
  ListeMots propositions;
  for (const AnalyseNeuronale::Jeton& jeton : predictions->DonneResultatsMotsManquants()) {
    const int h = jeton.decalage;
    if (h == 0 || h == longueurTexte) continue;
    const int i = DonnePositionJetonPourTexte(base, base + h, 0, -1);
    // The gap must lie after the segment's first position, except at position 0, and the token
    // after it must be an extra one of zero length where no reading starts. With a segment
    // starting at 5, i = 5 is refused; with one starting at 0, i = 0 passes.
    if (!((i > debutSegment_ || (i == debutSegment_ && i == 0)) && i + 2 < finSegment_ && DansTables(i + 1) &&
          LecturesParDebut(i + 1).empty() && phrase_->EstJetonExtra(i + 1) &&
          phrase_->LgJetonDansTexteOrigAnalyse(i + 1) == 0 &&
          !TrouveMotFinissantAPosition(i, FinitParApostropheOuPonctuation, true, false)))
      continue;
    codes.clear();
    mots_manquants::CodeContexteGauche(*this, i, codes);
    // The left codes must be in place first, as the right-hand ones are partly derived from them.
    if (i < finSegment_)
      for (Mot* r : ListeMots(LecturesParDebut(i))) mots_manquants::CodeContexteDroit(*this, r, codes);
    int nbJetons = 1, classes = 0;
    bool virgule = false;
    propositions.clear();
    for (const auto& [classe, score] : jeton.ClassesCorrection) {
      // Counts the classes that gave a candidate: one whose readings were all refused does not use
      // up a place.
      if (classes >= 3) break;
      if (classe == 0) continue;
      const kdt::ChaineN nom = detecteur->DonneNomClasse(classe);
      const std::u16string_view v = nom.Vue();
      if (v == u"\"" || v == u"." || v == u"?" || v == u"!") continue;
      const std::size_t avant = propositions.size();
      mots_manquants::CreeMotsManquants(*this, i, nom, propositions, nbJetons, codes);
      if (propositions.size() == avant) continue;
      ++classes;
      virgule |= v == u",";
    }
    // One admitted comma outweighs the words: the candidates of the other classes are freed too,
    // and the detection goes on the readings that end at the gap.
    if (virgule) {
      for (Mot* p : propositions) delete p;
      propositions.clear();
      for (Mot* m : LecturesParFin(i))
        if (!m->EstCategorie(1)) AjouteDetectionLexicale(*m, "VirguleRequise_General");
      continue;
    }
    if (!propositions.empty()) {
      // The framework's phrase has no insertion operation: the slot stays as
      // it is and the filed reading carries the inserted word.
      if (nbJetons == 2) {
        // Two tokens also need a second empty slot. Falling back to 1 makes the loop below delete
        // the contracted articles, while the other proposals are filed over one token.
        if (!DansTables(i + 2) || !LecturesParDebut(i + 2).empty() || !phrase_->EstJetonExtra(i + 2) ||
            phrase_->LgJetonDansTexteOrigAnalyse(i + 2) != 0)
          nbJetons = 1;
      }
      // The typed token moves behind the inserted word.
      for (Mot* m : ListeMots(LecturesParDebut(i))) {
        // A reading this short would be left empty by the shift. With i = 4 and nbJetons 1, one
        // covering 4 to 6 gets a copy covering 5 to 6, and one covering 4 to 5 is skipped.
        if (m->DonneFin() <= i + nbJetons) continue;
        Mot* copie = m->Clone(this, 0);
        copie->MetsOrigine(12);
        copie->MetsDebut(i + nbJetons);
        ValideNouveauMot(copie);
      }
      for (Mot* p : propositions) {
        p->MetsOrigine(10);
        p->MetsDebut(i);
        // The width is shared by the whole gap: once a contracted article has made nbJetons 2, a
        // plain word proposed beside it also spans two tokens.
        p->MetsFin(i + nbJetons);
        // A proposal that repeats the word and form of another reading is dropped, except «nous»
        // and «vous».
        if (!EstNousOuVous(p) && p->TrouveAutreLectureSelonMot(EstMemeMotMemeForme, false, false)) {
          delete p;
        } else if (!p->ATrait(1440)) {
          // The reading is touched again only if it was accepted.
          if (ValideNouveauMot(p)) mots_manquants::MarqueMotManquant(*p, false, 0);
        } else if (nbJetons == 2) {
          // The contracted reading supplies its text, gender and number, then is deleted: its two
          // words are filed in its place, marked by DecontracteArticle rather than
          // MarqueMotManquant.
          Mot *a = nullptr, *b = nullptr;
          mots_manquants::DecontracteArticle(*this, p->DonneChaine(), kdt::ChaineN(), i, p->DonneGenre(),
                                             p->DonneNombre(), 2, a, b);
          if (a) ValideNouveauMot(a);
          if (b) ValideNouveauMot(b);
          delete p;
        } else {
          delete p;
        }
      }
      propositions.clear();
      continue;
    }
    // Reached when no candidate was kept. Code 20 is present only if «que» was refused because of
    // code 19.
    if (std::find(codes.begin(), codes.end(), 20u) == codes.end()) continue;
    Mot* q = nullptr;
    for (Mot* m : LecturesParFin(i))
      if (m->EstMotFixe(MotFixeCePronDem1393)) q = m;
    // The codes carry numbers and no readings, so the verb and its «ce» are looked up again.
    Mot* r = q ? q->TrouveMotAGauche(EstMotEtreVEtPersonnesEgal4EtNombreEgal1EtModesEgal1EtTempsEgal1, false, true)
               : nullptr;
    if (!r) continue;
    Mot* e = DonneCopieMotFixe(MotFixeEstCeQue);
    if (!e) continue;
    // One reading covers both typed words: with «est» from 2 to 3 and «ce» from 3 to 4, it runs
    // from 2 to 4. Its case comes from the verb, the first word, and its trailing blanks from the
    // last token of «ce».
    e->MetsDebut(r->DonneDebut());
    e->MetsFin(q->DonneFin());
    e->MetsPourcentage(121);
    e->MetsEtatCasse(r->DonneEtatCasse());
    RestaureCasseMot(r->DonneEtatCasse(), false, false, e);
    e->MetsEspaceApres(phrase_->DonneNbBlancsOrig(q->DonneFin() - 1), phrase_->DonneTypeEspaceOrig(q->DonneFin() - 1));
    e->MetsDrapeau25(true);
    // Origin 2 is among those EstRetenue refuses, so this reading does not count as left context
    // for a later gap.
    e->MetsOrigine(2);
    if (ValideNouveauMot(e)) AjouteDetectionLexicale(*e, "Conf_V_Etre_Adv_EstCeQue");
  }
}
