// Questions on verb forms that the lexical passes ask of a reading: the
// participle's agreement, homophone forms, the infinitive's ending, the group;
// and the verb form rebuilt after a change of morphology.
#include <initializer_list>
#include <memory>

#include "mots/forme_lexie.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/relais_analex.h"
#include "constantes/table_mots_fixes.h"

namespace {

bool TermineParTexte(std::u16string_view s, std::u16string_view fin) {
  return s.size() >= fin.size() && s.substr(s.size() - fin.size()) == fin;
}

// The spelling lower-cased without its silent ending: final s, t, x and d,
// and a mute e after a vowel («finies», «finit» → «fini»).
std::u16string_view SansFinaleMuette(std::u16string& s) {
  for (char16_t& c : s) c = kdt::UniCaractere::Minuscule(c);
  auto muette = [](char16_t c) { return c == u's' || c == u't' || c == u'x' || c == u'd'; };
  while (s.size() > 1 && muette(s.back())) s.pop_back();
  if (s.size() > 2 && s.back() == u'e') {
    const char16_t v = s[s.size() - 2];
    if (v == u'i' || v == u'u' || v == u'y' || v == u'\u00e9') s.pop_back();
  }
  return s;
}

}  // namespace

bool Mot::ParticipePeutSAccorder(bool, ValeurTrait* valeur) const {
  if (ATrait(3648)) {
    if (valeur && lexie_) lexie_->TrouveAttribut(3648, valeur);
    return false;
  }
  return !AParticipePasseInvariable(0) && !ATrait(2659) && !EstMotFixe(MotFixeAller);
}

bool Mot::AFormeHomophone(std::uint8_t modes, std::uint8_t temps, std::uint8_t personnes, std::uint8_t nombre,
                          std::uint8_t genre) const {
  if (!EstCategorie151Ou204A208()) return true;
  kdt::ChaineN forme;
  if (!Conjugue(forme, modes, temps, personnes, genre, nombre, 0)) return false;
  std::u16string a = forme.U16(), b = forme_.U16();
  return SansFinaleMuette(a) == SansFinaleMuette(b);
}

bool Mot_Verbe::InfinitifEnYOuIll() const {
  const std::u16string_view inf = DonneFormeCanonique().Vue();
  for (std::u16string_view fin : {u"yer", u"raire", u"soir", u"roire", u"fuir", u"choir", u"iller"})
    if (TermineParTexte(inf, fin)) return true;
  return false;
}

bool Mot_Verbe::InfinitifEnAyer() const { return TermineParTexte(DonneLemme().Vue(), u"ayer") && !ATrait(4016); }

bool Mot_Verbe::EstPronominalParticulier(bool) const {
  const InfoFormeLexie f = DonneInfoForme();
  return f && EstPronominalParticulierForme(*f);
}

bool Mot_Verbe::EstInfinitifAsseoir() const {
  return (EstMotFixe(MotFixeAsseoir) || DonneNoMot() == 97646) && DonneModes() == 16;
}

// The first group is told by the infinitive alone, with no conjugation.
bool Mot_Verbe::ADrapeauLexieVerbe() const {
  return TermineParTexte(DonneFormeCanonique().Vue(), u"er") && !EstMotFixe(MotFixeAller);
}

std::uint8_t Mot_Verbe::DonneGroupe() const {
  if (Mot_Verbe::ADrapeauLexieVerbe()) return 1;
  if (!TermineParTexte(DonneFormeCanonique().Vue(), u"ir")) return 2;
  kdt::ChaineN nous;
  return Conjugue(nous, kModeIndicatif, kTempsPresent, kPersonne1, 0, kPluriel, 0) &&
                 TermineParTexte(nous.Vue(), u"issons")
             ? 3
             : 2;
}

void Mot_Verbe::RegenereForme(ContexteAnalyse* contexte, Mot* suivant, bool accepte) {
  EvalueChangementDeForme(nullptr);
  // The euphony check reports against the next word of a tree: not without one.
  const bool euphonie = contexte && !EstAutonymeOuCategorie725();
  if (euphonie) MarqueSEuphoniqueEcrit(suivant);
  const bool elidee = EstDrapeauMorpho2();
  if (euphonie) VerifieEuphonie(contexte, suivant, true, accepte);
  // The correction of an imperative's «s» stays on the word: its form shows it.
  if (DonneModes() != 8) MetsDrapeauMorpho2(elidee);
  if (!EstDrapeau3()) return;
  // A verb spelled with an elided word before it («m’a» proposed for «ma»),
  // or a whole one by a sequence rule («ce sont» for «ces»), keeps that word
  // once conjugated again.
  std::size_t apostrophe = forme_.Vue().find_first_of(u"\u2019'");
  if (apostrophe == std::u16string_view::npos && DonneRegleSequence() >= 0) apostrophe = forme_.Vue().find(u' ');
  const kdt::ChaineN elision = apostrophe != std::u16string_view::npos && apostrophe + 1 < forme_.Longueur()
                                   ? forme_.SousChaine(0, apostrophe + 1)
                                   : kdt::ChaineN();
  const std::uint32_t options = DonneOptionsGraphie();
  kdt::ChaineN forme;
  if (Conjugue(forme, DonneModes(), DonneTemps(), DonnePersonnes(), DonneGenre(), DonneNombre(), options))
    forme_ = forme;
  if (euphonie) VerifieEuphonie(contexte, suivant, false, accepte);
  if (EstDrapeauMorpho2() &&
      Conjugue(forme, DonneModes(), DonneTemps(), DonnePersonnes(), DonneGenre(), DonneNombre(), options | 1))
    forme_ = forme;
  if (!elision.EstVide() && forme_.Vue().find_first_of(u"\u2019' ") == std::u16string_view::npos)
    forme_ = elision + forme_;
  AppliqueCasseAuTexte(forme_, true);
  if (EstDrapeauMorpho4() && (forme_.EstVide() || forme_[0] != u'-')) forme_ = kdt::ChaineN(u"-") + forme_;
}

namespace {

// A comma, a dash, an opening sign, a sentence-final point, or an enumerator
// (the dash that opens a line of dialogue or a list item, «— Laisses-moi»):
// a clause may start after it.
bool EstMarqueAvantProposition(Mot* g) {
  return g->EstCategorie(184) || g->EstCategorie(188) || g->EstCategorie(85) || g->EstSigneOuvrant() ||
         EstPointFinal(g);
}

}  // namespace

// The dictionary has no imperative typed with its euphonic «s»: the
// indicative «manges», «vas» reads as one too. Its «s» is taken for the
// written euphonic letter only where the imperative is sure: no subject, at
// the start of a sentence or after a comma («ne» and clitics may stand
// between), with a word after it.
void Mot_Verbe::MarqueSEuphoniqueEcrit(const Mot* suivant) {
  if (EstDrapeauMorpho2() || EstDrapeauAccord2() || DonneModes() != 8 || !ASEuphoniqueEcrit(suivant)) return;
  MetsDrapeauMorpho2(true);
  MetsDrapeauAccord2(true);
}

bool Mot_Verbe::ASEuphoniqueEcrit(const Mot* suivant) const {
  if (DonnePersonnes() != 2 || DonneNombre() != 1 || !suivant) return false;
  if (suivant->EstCategorie(113) || (suivant->DonneCategorie() >= 176 && suivant->DonneCategorie() <= 199)) return false;
  kdt::ChaineN tape = DonneChaineTexte();
  tape.Minusculise();
  if (tape.Longueur() < 2 || tape[tape.Longueur() - 1] != u's') return false;
  kdt::ChaineN imperatif;
  if (!Conjugue(imperatif, 8, 1, 2, 0, 1, 0)) return false;
  imperatif.Minusculise();
  if (imperatif != tape.SousChaine(0, tape.Longueur() - 1)) return false;
  // Any reading of the word before counts: a comma also reads as a plain sign (180).
  // The «ne» of a negative imperative and the clitics after it are stepped
  // over: «N'oublies pas», «Ne t'inquiètes pas».
  const Mot* debut = this;
  const Mot* clitique = this;
  for (int i = 0; i < 3; ++i) {
    const Mot* g = clitique->TrouveMotAGauche([](Mot* x) { return x->EstCategorie108Ou146A150(); }, false, true);
    if (!g) break;
    clitique = g;
  }
  if (const Mot* ne = clitique->TrouveMotAGauche([](Mot* g) { return g->EstCategorie(20); }, false, true)) debut = ne;
  // Heuristic of ours: so may an interjection opening the sentence and a coordinating conjunction: a
  // formula closed by an imperative has no subject to share («Merci et passe une bonne journée»,
  // «Bonne journée et ne t'inquiète pas»).
  if (const Mot* et = debut->TrouveMotAGauche([](Mot* g) { return g->EstCategorie(157); }, false, true))
    if (const Mot* i = et->TrouveMotAGauche([](Mot* g) { return g->EstCategorie(1); }, false, true)) debut = i;
  return !debut->TrouveMotAGauche([](Mot*) { return true; }, false, true) ||
         debut->TrouveMotAGauche(EstMarqueAvantProposition, false, true);
}

kdt::ChaineN Mot_Verbe::DonneFormeImperatifSelonS(kdt::ChaineN t, bool s) const {
  const bool finitParS = !t.EstVide() && (t[t.Longueur() - 1] == u's' || t[t.Longueur() - 1] == u'S');
  if (s && !finitParS) return t.AjouteFin(u's');
  if (!s && finitParS) t.EnleveFin(1);
  return t;
}

Mot* Mot::DonneParticipeAdjectif() const {
  kdt::ChaineN participe;
  if (!analex_ || !Conjugue(participe, 64, 0, 0, 1, 1, 0x800) || participe.EstVide()) return nullptr;
  std::unique_ptr<Mot> adjectif(
      analex_->CreeMotSelonCritere(participe, 6, ReferenceMot{{}, 0, 51}, 3, false, false));
  if (!adjectif || !adjectif->EstFormeDicoMarquee() || !adjectif->ATrait(987)) return nullptr;
  for (NoMotFixe n : {MotFixeMettre, MotFixePrendre, MotFixeLaisser, MotFixePartir})
    if (adjectif->EstMotFixe(n)) return nullptr;
  return adjectif.release();
}
