/*
 * Turns French dictionary records into result words and answers questions about them, from labels
 * and spellings to rhymes, locutions and random draws. Most creators fill a few fields of a
 * MotResultatFR and pass it to Complete, which finds the matching dictionary form and copies its
 * data, or empties the word. Many queries complete their argument first, so they modify the word
 * they are given. The analyser and the private visual data are made on demand and owned by the
 * object, while the dictionary search comes from the personal context. A MotResultatFR returned as
 * a raw pointer belongs to the caller.
 */
#include "module/interface_analex_fr.h"

#include <algorithm>
#include <optional>
#include <random>

#include "analex/analex.h"
#include "constantes/codes_composes.h"
#include "constantes/emplacement_fichiers_fr.h"
#include "constantes/ensembles_categories.h"
#include "constantes/libelles_categories.h"
#include "constantes/libelles_marques.h"
#include "dico/dico_diacro_fr.h"
#include "dico/donnees_annexes/flexions_variantes_francais.h"
#include "dico/donnees_article.h"
#include "dico/formes/graphies_flexion.h"
#include "dico/recherche/resumes_dicos_fr.h"
#include "dico/recherche/index_locutions.h"
#include "dico/recherche/rimes.h"
#include "dico/recherche/structure_dico.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "module/fabrique_mots_resultats_fr.h"
#include "module/verbule_fr.h"
#include "mots/lexie.h"
#include "mots/mot.h"
#include "verbule/contexte_perso.h"
#include "verbule/generateur_phonetique.h"
#include "verbule/identificateur_mot.h"
#include "verbule/singletons_dicos.h"
#include "visuel/donnees_visuel.h"

namespace {

// Bits of a word's format mask, combined with OR. Complete also uses the bare value 8 in the same
// mask, so a new bit must avoid it too.
[[maybe_unused]] constexpr std::uint32_t kSansMot = 4, kMarque = 0x10, kTraditionnelle = 0x40, kRectifiee = 0x80,
                                         kEquivalent = 0x100, kTapeSansNumero = 0x200, kTrait971 = 0x800;

// The copy of a text without its HTML tags.
kdt::ChaineN SansHTML(const kdt::ChaineN& texte) {
  // One pass drops what lies between an opening angle bracket and the next closing one. A closing
  // bracket outside a tag is kept, so "a > b" stays whole, while an opening one that is not closed
  // drops the rest: "a < b" gives "a ".
  std::u16string s;
  bool dansBalise = false;
  for (char16_t c : texte.Vue()) {
    if (c == u'<')
      dansBalise = true;
    else if (c == u'>' && dansBalise)
      dansBalise = false;
    else if (!dansBalise)
      s.push_back(c);
  }
  return kdt::ChaineN(std::move(s));
}

// Options Complete uses to find a word's form again from its text. Several forms per word are
// asked for only when the word already carries inflection numbers, because Complete must then find
// a form that has one of them.
rdico::OptionsRechercheDico OptionsCompletion(bool plusieursFormes) {
  rdico::OptionsRechercheDico o;
  o.Mets(rdico::BitsLanguesActives, 2);
  o.Mets(rdico::MalgrayCasse, 1);
  if (plusieursFormes) o.Mets(rdico::InclurePlusieursFormesParMot, 1);
  o.Mets(rdico::FFG, 1);
  return o;
}

// Gives null both for a null pointer and for a form of another class, so callers need a single
// test. The result shares ownership with the argument.
std::shared_ptr<rdico::InfoFormeDicoFrancais> CommeFR(const std::shared_ptr<rdico::InfoFormeDico>& f) {
  return std::dynamic_pointer_cast<rdico::InfoFormeDicoFrancais>(f);
}

// An empty list gives false. Complete therefore tests for emptiness before calling, since there an
// empty list means that no inflection is required.
bool ContientUneFlexion(const rdico::InfoFormeDicoFrancais& f, const std::vector<std::uint8_t>& flexions) {
  for (std::uint8_t n : flexions)
    if (f.ContientFlexion(n)) return true;
  return false;
}

// The case pattern of the word's text that the dictionary spellings take
// (2 capitals, 6 initial capital), or 0 to keep them as they are.
std::uint8_t CodeCasse(const MotResultatFR& mot) {
  kdt::ChaineN t = mot.ChaineMotSansAffixes();
  const std::uint8_t c = rdico::MinusculiseChaine(t);
  // Any code other than 2 and 6 is turned into 0, which AvecCasse takes as "leave the text alone".
  return c == 2 || c == 6 ? c : 0;
}

kdt::ChaineN AvecCasse(const kdt::ChaineN& t, std::uint8_t code) {
  return code ? rdico::DeMinusculiseChaineSelonCode(t, code) : t;
}

}  // namespace

// Options for searches that start from free text. Unlike OptionsCompletion, they ask for several
// forms per word unconditionally, so one text can bring back the same word many times;
// DonneMotsPourChaine removes the repeats and DonneMotMemeCategorie picks one form among them.
rdico::OptionsRechercheDico OptionsRechercheMotsFR() {
  rdico::OptionsRechercheDico o;
  o.Mets(rdico::MalgrayCasse, 1);
  o.Mets(rdico::BitsLanguesActives, 2);
  o.Mets(rdico::InclurePlusieursFormesParMot, 1);
  return o;
}

InterfaceAnalexFR::InterfaceAnalexFR(const ContextePerso& contexte, InterfaceAnalexML* ml)
    : InterfaceAnalexImpl(contexte, ml) {}

// Both pointers are owned here and stay null until first needed, which delete accepts.
InterfaceAnalexFR::~InterfaceAnalexFR() {
  delete analex_;
  delete visuel_;
}

// With the multi-thread flag off, the visual data of the shared VerbuleFR is returned; with it on,
// this interface makes and keeps its own. The shared object must not be stored in visuel_, because
// the destructor deletes that pointer. The static_cast relies on VerbuleFR giving exactly this
// implementation type.
visuel::DonneesVisuelFormatPlumeralImpl* InterfaceAnalexFR::DonneDonneesVisuel() {
  if (!gAccedeDonneesDicoEnMultiFil)
    return static_cast<visuel::DonneesVisuelFormatPlumeralImpl*>(VerbuleFR::Commun()->DonneDonneesVisuel());
  if (!visuel_)
    visuel_ = new visuel::DonneesVisuelFormatPlumeralImpl(DonneContextePerso(), EmplacementFichiersFR::Commun());
  return visuel_;
}

// Makes the analyser on first use and initialises it before anyone can ask it for a reading. It is
// given the address of the personal context, which is why MetsContextePerso has to rebuild it.
Analex* InterfaceAnalexFR::DonneAnalex() {
  if (!analex_) {
    analex_ = new Analex(&DonneContextePerso());
    analex_->Reinitialise();
  }
  return analex_;
}

Mot* InterfaceAnalexFR::DonneMot(int noMot, int categorie, int variante) {
  return DonneAnalex()->CreeMotPourNoMot(noMot, static_cast<std::uint16_t>(categorie), variante != 0);
}

bool InterfaceAnalexFR::DonnePhonetisations(InterfaceAnalex_MotResultat* m,
                                            std::vector<InterfaceAnalex_InfoPhonetique>& liste, int) {
  // Emptied before the tests, so a false return leaves the list empty whatever the reason.
  liste.clear();
  auto* mot = dynamic_cast<MotResultatFR*>(m);
  if (!mot || mot->IdentDico() != rdico::kIdentDicoPlumeralFR) return false;
  CompleteEnGardantNumero(mot);
  mot->DonneListePhonetiques(DonneContextePerso(), true, &liste);
  return !liste.empty();
}

// The base class takes the new context first, because DonneAnalex builds from DonneContextePerso.
// The pointer must be null before DonneAnalex is called, or that method would hand back the
// deleted object. An interface that has not used its analyser yet stays without one.
void InterfaceAnalexFR::MetsContextePerso(const ContextePerso& contexte) {
  InterfaceAnalexImpl::MetsContextePerso(contexte);
  if (analex_) {
    delete analex_;
    analex_ = nullptr;
    DonneAnalex();
  }
}

// Both parameters are ignored: the search for language 1 is returned in all cases.
rdico::InterfaceRechercheDico* InterfaceAnalexFR::DonneRechercheDico(int, int) {
  return DonneContextePerso().DonneRechercheDicoLangue(1);
}

// Null when the context has no search for language 1 or one of another class, so callers test the
// result before using it.
rdico::RechercheDicoGrimoireFrancais* InterfaceAnalexFR::DonneRechercheFR() const {
  return dynamic_cast<rdico::RechercheDicoGrimoireFrancais*>(DonneContextePerso().DonneRechercheDicoLangue(1));
}

// ---- Making and completing result words -----------------------------------

void InterfaceAnalexFR::CompleteMotResultat(InterfaceAnalex_MotResultat* mot, bool toutesFormes) {
  // The default completion: mode 4 and criterion 2. Complete uses these two values only for forms
  // that have to go through the analyser.
  Complete(mot, 4, 2, toutesFormes);
}

// Fills a word in four steps: it refuses a word without a number, chooses a dictionary form,
// copies that form's data, then cuts the affixes from the texts. A word that already holds a form
// skips the search, and its derived fields are computed again. When no form is found the word is
// emptied with Vide, so callers test EstVide afterwards. A word of another class is left
// untouched.
void InterfaceAnalexFR::Complete(InterfaceAnalex_MotResultat* m, int mode, int critere, bool toutesFormes) {
  auto* mot = dynamic_cast<MotResultatFR*>(m);
  if (!mot) return;
  const ContextePerso& contexte = DonneContextePerso();
  // Without a number no form can be matched, unless toutesFormes accepts any form of the text. A
  // word of type 2 keeps its text and only gains the kTapeSansNumero bit; other types are emptied.
  if (mot->noMot_ == 0 && !toutesFormes) {
    mot->noMotRepresentant_ = 0;
    if (mot->type_ == 2)
      mot->masqueFormat_ |= kTapeSansNumero;
    else
      mot->Vide();
    return;
  }
  if (mot->chaineMot_.EstVide() && mot->noMot_ != 0) mot->chaineMot_ = DonneChaineMotPourNo(mot->noMot_);
  // The search covers the main French dictionary only, so a word identified with another
  // dictionary leaves recherche null and is emptied just below.
  rdico::RechercheDicoGrimoireFrancais* recherche =
      mot->identDico_ == rdico::kIdentDicoPlumeralFR ? DonneRechercheFR() : nullptr;
  if (!recherche) {
    mot->Vide();
    return;
  }
  std::shared_ptr<rdico::InfoFormeDicoFrancais> choisie = mot->FormeFR();
  if (!choisie) {
    const rdico::OptionsRechercheDico options = OptionsCompletion(!mot->nosFlexions_.empty());
    rdico::ListeFormesDico formes;
    recherche->DonneMots(mot->chaineMot_, options, formes);
    // If the text itself finds nothing, it is tried without tags, then with normalised
    // apostrophes. Both variants are made from the original text before the loop starts. The one
    // that finds forms replaces the word's text, because the choice of a form below compares that
    // text with the lemmas.
    for (kdt::ChaineN autre : {SansHTML(mot->chaineMot_), kdt::ChaineN(mot->chaineMot_).NormaliseApostrophe()}) {
      if (!formes.empty() || autre == mot->chaineMot_) continue;
      recherche->DonneMots(autre, options, formes);
      if (!formes.empty()) mot->chaineMot_ = autre;
    }
    for (const auto& forme : formes) {
      auto f = CommeFR(forme);
      if (!f || !f->InfoMot) continue;
      // The filters from here on apply only where the word sets a condition: toutesFormes lifts
      // the one on the number, category 0 the one on the category, and an empty inflection list
      // the one on inflections.
      if (static_cast<int>(f->NoMot) != mot->noMot_ && !toutesFormes) continue;
      const int c = f->NoCateg();
      // A word of category 205 also accepts a form of category 151. The reverse does not hold: a
      // word of category 151 refuses a form of category 205.
      if (mot->categorie_ != 0 && c != mot->categorie_ && !(c == 151 && mot->categorie_ == 205)) continue;
      // Without a category number, an external category name can still narrow the choice; it is
      // compared with the category derived from the label of the form's own category.
      if (mot->categorie_ == 0 && !mot->categExterne_.EstVide() &&
          !(mot->categExterne_ == DonneCategorieDepuisAbreviation(LibelleCategorie(static_cast<std::uint16_t>(c), 0))))
        continue;
      if (!mot->nosFlexions_.empty() && !ContientUneFlexion(*f, mot->nosFlexions_)) continue;
      // A form with bit 23 set is not taken as it stands: the analyser makes a reading of it and
      // the reading's form is used. That choice is made without the lemma test below, so a later
      // ordinary form replaces it only if its lemma equals the word's text.
      if ((f->InfoMot->Info >> 23) & 1) {
        Analex::ReferenceMot reference{rdico::kIdentDicoPlumeralFR.Vue(), mot->noMot_,
                                       static_cast<std::uint16_t>(mot->categorie_)};
        std::unique_ptr<Mot> lecture(
            DonneAnalex()->CreeMotSelonCritere(f->Forme, static_cast<unsigned>(critere), reference, mode, false, true));
        // A copy: the reading's form may be the analyser's kept record.
        if (lecture && lecture->DonneInfoForme()) choisie = lecture->DonneInfoForme()->Clone();
        continue;
      }
      // The last acceptable form wins when its lemma is the word's text.
      if (!choisie || mot->chaineMot_ == f->FormeCanonique) choisie = f;
    }
  }
  if (!choisie) {
    mot->Vide();
    return;
  }
  const rdico::InfoFormeDicoFrancais& f = *choisie;
  mot->forme_ = choisie;
  // Taken from the form rather than kept, because with toutesFormes the number may have been 0 or
  // that of another word.
  mot->noMot_ = static_cast<int>(f.NoMot);
  mot->noMotRepresentant_ = static_cast<int>(f.DonneNoMotRepresentant());
  // A category that was already set is kept, so a word of category 205 matched with a form of
  // category 151 remains 205.
  if (mot->categorie_ == 0) mot->categorie_ = f.NoCateg();
  kdt::ChaineN d;
  mot->chaineCateg_ = choisie->DonneDescriptionCourte(d, &contexte, true);
  mot->chaineCateg2_ = choisie->DonneDescriptionCourte(d, &contexte, false);
  // Only an empty list is filled from the form, so the inflections the caller asked for survive
  // completion.
  if (mot->nosFlexions_.empty())
    for (std::size_t i = 0; i < f.NbFlexions(); ++i) mot->nosFlexions_.push_back(f.NosFlexions[i].NoFlexion);
  mot->formeCanonique_ = f.FormeCanonique;
  mot->formeCanonique_.NormaliseApostrophe();
  const std::size_t pre = f.InfoMot->LongueurPrefixe, suf = f.InfoMot->LongueurSuffixe;
  // Affixes are set only if some text is left between them. A form of 10 characters with a prefix
  // of 3 and a suffix of 2 passes, as 5 < 10; one of 4 characters with 2 and 2 fails, as 4 < 4.
  if (pre + suf < f.Forme.Longueur()) {
    mot->prefixe_ = f.Forme.SousChaine(0, pre);
    mot->suffixe_ = f.Forme.SousChaine(f.Forme.Longueur() - suf);
  }
  // Verbs with trait 2671 or 4402 show their pronoun in front of the lemma, as in "se laver" or
  // "s’évanouir". The lemma was copied from the form again just above, so completing a word twice
  // does not stack two pronouns.
  if (mot->EstVerbe() && (mot->ATrait(2671) || mot->ATrait(4402)))
    mot->formeCanonique_.AjouteDebut(mot->PermetElision(mot->formeCanonique_) ? u"s’" : u"se ");
  mot->frequence_ = f.InfoMot->OctetSigne;
  // Format mask and spelling label.
  std::uint32_t masque = ((f.InfoMot->Info >> 21) & 1) ? 8 : 0;
  bool marquee = (f.InfoMot->Info & 1) || mot->EstExcluPourContexte(contexte) || (f.Info & 128);
  // A word with trait 106 or 3166 is not marked through this list, whatever other listed traits it
  // has. It can still be marked by the test above.
  if (!marquee && !mot->ATrait(106) && !mot->ATrait(3166))
    for (std::uint16_t t : {105, 106, 107, 108, 111, 3166, 3167, 3168, 3169, 3170, 3171, 3172, 3840, 4289})
      if (mot->ATrait(t)) marquee = true;
  // An assignment and not an OR: a marked word loses the value 8 set above. The bits that follow
  // are added to whichever mask results.
  if (marquee) masque = kMarque;
  if (mot->ATrait(971)) masque |= kTrait971;
  mot->etiquetteGraphie_ = kdt::UniChaine();
  // The user's choice s decides which spellings get a label: 1 labels the traditional ones, 0 the
  // rectified ones, 2 both. The low two bits of the form's Info tell which kind it is, 1 or 2.
  // With s = 2 and low bits 2, the label is "Rectif."; with low bits 0 or 3 there is no label.
  const int s = rdico::DonneChoixRectification(&contexte);
  if ((s == 1 || s == 2) && (f.Info & 3) == 1) {
    masque |= kTraditionnelle;
    mot->etiquetteGraphie_ = kdt::UniChaine("Tradit.");
  } else if ((s == 0 || s == 2) && (f.Info & 3) == 2) {
    masque |= kRectifiee;
    mot->etiquetteGraphie_ = kdt::UniChaine("Rectif.");
  }
  // Replaces the whole mask, so a caller that wants extra or earlier bits must add them after
  // completion, as CreeMotResultatPourInfoForme and DonneInfosAffichage do.
  mot->masqueFormat_ = masque;
  // The affixes are not part of the texts.
  for (kdt::UniChaine* t : {&mot->chaineMot_, &mot->formeCanonique_}) {
    // An affix is cut only from a text longer than itself, so neither text can end up empty
    // through this step. The suffix goes first, and the prefix test then sees the shortened text.
    if (!mot->suffixe_.EstVide() && t->TerminePar(mot->suffixe_) && t->Longueur() > mot->suffixe_.Longueur())
      t->EnleveFin(mot->suffixe_.Longueur());
    if (!mot->prefixe_.EstVide() && t->CommencePar(mot->prefixe_) && t->Longueur() > mot->prefixe_.Longueur())
      t->EnleveDebut(mot->prefixe_.Longueur());
  }
}

// Makes a word from a form already in hand. It returns null if the form is not a French one or has
// no word record, but completion can still empty the word, so callers also test EstVide. An empty
// dictionary identifier is taken as the main French one. The flags are added after Complete
// because it rewrites the mask.
MotResultatFR* InterfaceAnalexFR::CreeMotResultatPourInfoForme(std::shared_ptr<rdico::InfoFormeDico> forme,
                                                               int drapeaux, kdt::UniChaine*) {
  auto f = CommeFR(forme);
  if (!f || !f->InfoMot) return nullptr;
  const std::size_t pre = f->InfoMot->LongueurPrefixe, suf = f->InfoMot->LongueurSuffixe;
  const bool affixes = pre + suf < f->Forme.Longueur();
  auto mot = std::make_unique<MotResultatFR>(
      static_cast<int>(f->NoMot), static_cast<int>(f->DonneNoMotRepresentant()), f->Radical(), f->NoCateg(),
      affixes ? f->Forme.SousChaine(0, pre) : kdt::UniChaine(),
      affixes ? f->Forme.SousChaine(f->Forme.Longueur() - suf) : kdt::UniChaine(), 0,
      f->InfoMot->IdentDico.EstVide() ? rdico::kIdentDicoPlumeralFR : f->InfoMot->IdentDico, f);
  Complete(mot.get(), 9, 2, false);
  mot->masqueFormat_ |= static_cast<std::uint32_t>(drapeaux);
  return mot.release();
}

// Gives one word for each distinct pair of number and category, in the order of the search. The
// apostrophes are normalised for a second search only if the first finds nothing.
std::vector<std::unique_ptr<MotResultatFR>> InterfaceAnalexFR::DonneMotsPourChaine(const kdt::UniChaine& texte) {
  std::vector<std::unique_ptr<MotResultatFR>> mots;
  auto* recherche = DonneRechercheFR();
  if (!recherche || texte.EstVide()) return mots;
  const rdico::OptionsRechercheDico o = OptionsRechercheMotsFR();
  rdico::ListeFormesDico formes;
  recherche->DonneMots(texte, o, formes);
  if (formes.empty()) recherche->DonneMots(kdt::ChaineN(texte).NormaliseApostrophe(), o, formes);
  std::set<std::pair<std::uint32_t, std::uint16_t>> vus;
  for (const auto& forme : formes) {
    auto f = CommeFR(forme);
    // The pair is recorded before the word is made: forms (12, 45), (12, 45) and (12, 51) lead to
    // two words, and a pair whose word comes out empty is not tried again.
    if (!f || !vus.insert({f->NoMot, f->NoCateg()}).second) continue;
    std::unique_ptr<MotResultatFR> m(CreeMotResultatPourInfoForme(f, 0, nullptr));
    if (m && !m->EstVide()) mots.push_back(std::move(m));
  }
  return mots;
}

// Makes a word without any lookup: Complete is not called, so just the text, the category and its
// label are set, and the number stays at its default.
MotResultatFR* InterfaceAnalexFR::CreeMotResultatPourChaineEtCateg(const kdt::UniChaine& texte, int categorie) {
  auto* mot = new MotResultatFR();
  mot->chaineMot_ = texte;
  mot->categorie_ = categorie;
  mot->chaineCateg_ = LibelleCategorie(static_cast<std::uint16_t>(categorie), 0);
  return mot;
}

// The search uses the caller's text and then keeps only forms with the given number, so the two
// must belong together or the word comes back empty. Category 0 leaves the category open.
MotResultatFR* InterfaceAnalexFR::CreeMotResultatPourNoMotEtChaine(int noMot, const kdt::UniChaine& texte,
                                                                   int categorie) {
  auto mot = std::make_unique<MotResultatFR>();
  mot->noMot_ = noMot;
  mot->chaineMot_ = texte;
  mot->categorie_ = categorie;
  Complete(mot.get(), 4, 2, false);
  return mot.release();
}

MotResultatFR* InterfaceAnalexFR::CreeMotResultatPourNoMotEtChaine(int noMot, const kdt::UniChaine& texte) {
  return CreeMotResultatPourNoMotEtChaine(noMot, texte, 0);
}

// b selects mode 9 instead of 4, and c is added to the base criterion: c = 1 asks for criterion 3.
// Both matter only if Complete goes through the analyser.
MotResultatFR* InterfaceAnalexFR::CreeMotResultatPourNoMotEtCateg(int noMot, int categorie, bool b, std::uint8_t c) {
  auto mot = std::make_unique<MotResultatFR>();
  mot->noMot_ = noMot;
  mot->categorie_ = categorie;
  mot->chaineMot_ = DonneChaineMotPourNo(noMot);
  Complete(mot.get(), b ? 9 : 4, 2 + c, false);
  // Category 208 shows the first spelling of inflection 65, the masculine singular past
  // participle, or an empty text if there is none. This has to follow Complete, which searches
  // with the word's original text.
  if (categorie == 208) {
    const std::vector<kdt::ChaineN> g = mot->DonneGraphiesFlexion(DonneContextePerso(), 65);
    mot->chaineMot_ = g.empty() ? kdt::UniChaine() : g.front();
  }
  return mot.release();
}

// The second parameter is ignored. The category is left open, so completion takes it from the
// chosen form, and b selects mode 7 here where the variant with a category uses 9.
MotResultatFR* InterfaceAnalexFR::CreeMotResultatPourNoMot(int noMot, int, bool b, std::uint8_t c) {
  auto mot = std::make_unique<MotResultatFR>();
  mot->noMot_ = noMot;
  mot->chaineMot_ = DonneChaineMotPourNo(noMot);
  Complete(mot.get(), b ? 7 : 4, 2 + c, false);
  return mot.release();
}

// Returns null where CreeMotResultatPourNoMot would return an emptied word. If the inflection has
// no spelling, the base text stays but the inflection number is still recorded. The list stores
// bytes, so flexion must not exceed 255.
MotResultatFR* InterfaceAnalexFR::CreeMotResultatPourMotFlechi(int noMot, std::uint16_t flexion) {
  std::unique_ptr<MotResultatFR> mot(CreeMotResultatPourNoMot(noMot, 0, false, 0));
  if (!mot || mot->EstVide()) return nullptr;
  if (flexion != 0) {
    const kdt::ChaineN g = mot->DonnePremiereGraphie(DonneContextePerso(), flexion);
    if (!g.EstVide()) mot->chaineMot_ = g;
    mot->nosFlexions_ = {static_cast<std::uint8_t>(flexion)};
  }
  return mot.release();
}

// Looks for the text as a word of the reference's category, or failing that of a related one. An
// exact match is returned as soon as it is met, even after a related form was found; the first
// related form only waits in candidate until all forms have been seen. The reference is completed
// in place first, because its category is needed.
MotResultatFR* InterfaceAnalexFR::DonneMotMemeCategorie(const kdt::UniChaine& texte,
                                                        InterfaceAnalex_MotResultat* reference, bool toutesFormes) {
  auto* ref = dynamic_cast<MotResultatFR*>(reference);
  auto* recherche = DonneRechercheFR();
  if (!ref || !recherche) return nullptr;
  CompleteMotResultat(ref, toutesFormes);
  const rdico::OptionsRechercheDico o = OptionsRechercheMotsFR();
  rdico::ListeFormesDico formes;
  recherche->DonneMots(texte, o, formes);
  const int e = ref->NoCateg() == 205 ? 151 : ref->NoCateg();
  std::shared_ptr<rdico::InfoFormeDico> candidate;
  for (const auto& forme : formes) {
    const int c = forme->NoCateg();
    if (c == ref->NoCateg()) return CreeMotResultatPourInfoForme(forme, 0, nullptr);
    // Categories 205 and 206 of a found form count as 151 here. A reference of category 205
    // meeting a form of category 151 has e = 151 and fc = 151, so that form becomes the candidate.
    const int fc = c == 205 || c == 206 ? 151 : c;
    if (!candidate && (fc == e || EstDansListeCodes(static_cast<std::uint16_t>(e),
                                                    DonneListeCategoriesAssociees(static_cast<std::uint16_t>(fc)))))
      candidate = forme;
  }
  return candidate ? CreeMotResultatPourInfoForme(candidate, 0, nullptr) : nullptr;
}

// Rebuilds a word from an identifier carried in a percent-escaped fragment. It returns null if the
// fragment does not decode or its language is not 1. A word that decodes but cannot be completed
// is returned emptied, not as null.
MotResultatFR* InterfaceAnalexFR::MotResultatAvecFragmentEncoday(const kdt::UniChaine& fragment, kdt::UniChaine* sortie,
                                                                 bool b, bool toutesFormes) {
  const std::optional<IdentificateurMotUniversel> id =
      IdentificateurMotUniversel::DecodeFragment(DonneChaineDesechappeePourcent(fragment));
  if (!id || id->DonneLangue() != 1) return nullptr;
  auto mot = std::make_unique<MotResultatFR>();
  mot->identDico_ = id->DonneIdentDico();
  mot->noMot_ = id->DonneNoMot();
  mot->categorie_ = id->DonneCategorie();
  mot->type_ = id->DonneType();
  mot->nosFlexions_ = id->DonneFlexions();
  int decode = 0;
  // A type 3 identifier with a parent opens the parent instead: its number is taken, while
  // category, type and inflections are cleared so that they do not restrict the parent's forms.
  // The child's own number is kept in decode for the text sent back.
  if (id->DonneNoMotParent() != 0 && id->DonneType() == 3) {
    if (sortie) *sortie = id->DonneGraphie();
    decode = id->DonneNoMot();
    mot->noMot_ = id->DonneNoMotParent();
    mot->categorie_ = 0;
    mot->type_ = 0;
    mot->nosFlexions_.clear();
  } else {
    if (sortie && !id->DonneTexteLocution().EstVide()) *sortie = id->DonneTexteLocution();
    mot->chaineMot_ = id->DonneGraphie();
    mot->prefixe_ = id->DonnePrefixe();
    mot->suffixe_ = id->DonneSuffixe();
  }
  Complete(mot.get(), b ? 9 : 4, 2, toutesFormes);
  // For such a child, the dictionary text of its number replaces the spelling put in sortie
  // earlier. If the number is outside 1 to DonneNbMotsDico(), that spelling stays.
  if (decode > 0 && decode <= DonneNbMotsDico() && sortie) *sortie = DonneChaineMotPourNo(decode);
  return mot.release();
}

MotResultatFR* InterfaceAnalexFR::ConvertisLecture(const Mot* lecture) { return new MotResultatFR(lecture); }

MotResultatFR* InterfaceAnalexFR::CreeMotResultatParAnalyse(int noMot, int categorie, bool b, int langue) {
  if (langue != 1) return nullptr;
  const kdt::ChaineN texte = DonneChaineMotPourNo(noMot);
  if (texte.EstVide()) return nullptr;
  Analex::ReferenceMot reference{{}, noMot, static_cast<std::uint16_t>(categorie)};
  // This creator asks the analyser directly instead of calling Complete. Without b, mode 4 is
  // tried and then mode 7; with b, mode 9 is the only attempt.
  std::unique_ptr<Mot> lecture(DonneAnalex()->CreeMotSelonCritere(texte, 3, reference, b ? 9 : 4, true, false));
  if (!lecture && !b) lecture.reset(DonneAnalex()->CreeMotSelonCritere(texte, 3, reference, 7, true, false));
  if (!lecture) return nullptr;
  auto* mot = ConvertisLecture(lecture.get());
  mot->chaineMot_ = lecture->DonneChaineTexte();
  mot->chaineMot_.NormaliseApostrophe();
  return mot;
}

MotResultatFR* InterfaceAnalexFR::CreeMotResultatPourMot(int noMot, int categorie, std::uint8_t c) {
  std::unique_ptr<Mot> lecture(DonneAnalex()->CreeMotPourNoMot(noMot, static_cast<std::uint16_t>(categorie), c != 0));
  return lecture ? ConvertisLecture(lecture.get()) : nullptr;
}

MotResultatFR* InterfaceAnalexFR::CreeMotResultatPourNoEtTypeCateg(int noMot, std::uint8_t index, int c) {
  // The index selects the category to ask for: 0 gives 45, 2 gives 151, 4 gives 68. The bound
  // tested below must follow the length of this table.
  static constexpr int kCategories[] = {45, 51, 151, 35, 68};
  if (index >= 5) return nullptr;
  return CreeMotResultatPourMot(noMot, kCategories[index], static_cast<std::uint8_t>(c));
}

// Computes the lemma again from the word's first inflection, or from 0 if it has none, then cuts
// the affixes as Complete does. The word should already hold its form, as nothing here completes
// it.
void InterfaceAnalexFR::MetsAJourFormeCanonique(InterfaceAnalex_MotResultat* m) {
  auto* mot = dynamic_cast<MotResultatFR*>(m);
  if (!mot) return;
  kdt::UniChaine lemme =
      mot->DonneFormeFlechie(DonneContextePerso(), mot->nosFlexions_.empty() ? 0 : mot->nosFlexions_.front(), true);
  // Four characters count as a dash: the ASCII hyphen, U+2010, the non-breaking U+2011 and the en
  // dash.
  auto trait = [](char16_t c) { return c == u'-' || c == u'‐' || c == u'‑' || c == u'–'; };
  if (auto f = mot->FormeFR(); f && !lemme.EstVide()) {
    // A prefix entry such as "anti-" is stored without its final dash and a suffix entry such as
    // "-able" without its first one. The dash is looked for in the dictionary lemma and removed
    // from the new one.
    if (mot->EstPrefixe() && trait(f->FormeCanonique[f->FormeCanonique.Longueur() - 1])) lemme.EnleveFin(1);
    if (mot->EstSuffixe() && trait(f->FormeCanonique[0])) lemme.EnleveDebut(1);
  }
  lemme.NormaliseApostrophe();
  mot->formeCanonique_ = lemme;
  if (!mot->suffixe_.EstVide() && lemme.TerminePar(mot->suffixe_) && lemme.Longueur() > mot->suffixe_.Longueur())
    mot->formeCanonique_.EnleveFin(mot->suffixe_.Longueur());
  if (!mot->prefixe_.EstVide() && mot->formeCanonique_.CommencePar(mot->prefixe_) &&
      mot->formeCanonique_.Longueur() > mot->prefixe_.Longueur())
    mot->formeCanonique_.EnleveDebut(mot->prefixe_.Longueur());
}

// ---- Labels -----------------------------------------------------------------

kdt::UniChaine InterfaceAnalexFR::DonneChaineMotPourNo(int noMot) {
  kdt::ChaineN t;
  DonneChainePourNoMot(t, &DonneContextePerso(), noMot);
  return t;
}

kdt::UniChaine InterfaceAnalexFR::DonneChaineCategPourNoMot(int noMot, std::uint8_t* masculin) {
  std::unique_ptr<MotResultatFR> mot(CreeMotResultatPourNoMot(noMot, 0, false, 0));
  const auto c = static_cast<std::uint16_t>(mot->NoCateg());
  // Written before the emptiness test below, so the flag is set even when the returned label is
  // empty.
  if (masculin) *masculin = EstCategorieAuNomMasculin(c) ? 1 : 0;
  return mot->EstVide() ? kdt::UniChaine() : LibelleCategorie(c, 2);
}

bool InterfaceAnalexFR::CategorieCorrespondCategExterne(int categorie, const kdt::UniChaine& nom) {
  const auto c = static_cast<std::uint16_t>(categorie);
  // The external names are compared exactly, capitals included, and a name that is not listed
  // matches no category.
  const std::string n = nom.PreteUTF8();
  if (n == "Adjective") return c == 51;
  if (n == "Adverb") return EstCategorieAdverbe(c);
  if (n == "Conjunction") return EstCategorieConjonction(c);
  if (n == "Determiner") return c == 53;
  if (n == "Interjection") return c == 1;
  if (n == "Noun") return c == 45;
  if (n == "Number") return c == 684 || c == 71;
  if (n == "Preposition") return c == 4;
  if (n == "Pronoun") return EstCategoriePronom(c);
  if (n == "Verb") return c == 151;
  // The three kinds of proper name share one category, so they cannot be told apart here.
  if (n == "PlaceName" || n == "PersonalName" || n == "OrganizationName") return c == 68;
  return false;
}

// Completion may empty a word it cannot resolve. The earlier number is then put back, so that
// asking for a label or a pronunciation does not cost the word its identity; the other fields stay
// as Complete left them.
void InterfaceAnalexFR::CompleteEnGardantNumero(MotResultatFR* mot) {
  const int no = mot->noMot_;
  CompleteMotResultat(mot, false);
  if (mot->noMot_ == 0) mot->noMot_ = no;
}

// Null gives an empty text, and a result word of another class answers with its own category text.
// Only a French one is completed and described here.
kdt::UniChaine InterfaceAnalexFR::DonneChaineCategAbregee(InterfaceAnalex_MotResultat* m, bool a, int b, int c) {
  if (!m) return kdt::UniChaine();
  auto* mot = dynamic_cast<MotResultatFR*>(m);
  if (!mot) return m->ChaineCateg();
  CompleteEnGardantNumero(mot);
  auto f = mot->FormeFR();
  // For a form with bit 23 set, the caller's options are replaced by fixed ones.
  if (f && f->InfoMot && ((f->InfoMot->Info >> 23) & 1))
    return mot->DonneDescriptionAbregee(DonneContextePerso(), true, 1, 0);
  return mot->DonneDescriptionAbregee(DonneContextePerso(), a, b, c);
}

kdt::UniChaine InterfaceAnalexFR::DonneChaineCategComplete(InterfaceAnalex_MotResultat* m, bool a, int b, int c) {
  auto* mot = dynamic_cast<MotResultatFR*>(m);
  if (!mot) return kdt::UniChaine();
  CompleteEnGardantNumero(mot);
  return mot->DonneDescriptionComplete(DonneContextePerso(), a, b, c);
}

void InterfaceAnalexFR::DonneInfosAffichage(InterfaceAnalex_MotResultat* m, kdt::UniChaine& texte,
                                            kdt::UniChaine& complete, kdt::UniChaine& abregee) {
  texte = complete = abregee = kdt::UniChaine();
  auto* mot = dynamic_cast<MotResultatFR*>(m);
  if (!mot) return;
  // Completion rewrites the mask, so the earlier bits are saved and merged back: an earlier 0x100
  // and a computed 0x40 give 0x140.
  const std::uint32_t masque = mot->masqueFormat_;
  CompleteMotResultat(mot, false);
  mot->masqueFormat_ |= masque;
  if (mot->EstVide()) {
    texte = mot->chaineMot_;
    return;
  }
  const ContextePerso& contexte = DonneContextePerso();
  auto f = mot->FormeFR();
  // Attribute texts take precedence over the inflected form. Trait 459 is handled last and so
  // overrides 460, which counts only for words that are solely feminine. An empty attribute falls
  // through to the inflected form below.
  if (f && mot->EstFemininSeulement() && mot->ATrait(460)) texte = f->DonneChaineAttribut(&contexte, 460, 5);
  if (f && mot->ATrait(459)) texte = f->DonneChaineAttribut(&contexte, 459, 5);
  if (texte.EstVide()) {
    texte = mot->DonneFormeFlechie(contexte, mot->nosFlexions_.empty() ? 0 : mot->nosFlexions_.front(), true);
    const kdt::UniChaine& pre = mot->prefixe_;
    const kdt::UniChaine& suf = mot->suffixe_;
    // An affix with a hyphen is put back with U+2060 between it and the rest, which forbids a line
    // break there. It is first removed if the text already has it, so that it does not show twice:
    // "ex-mari" with prefix "ex-" becomes "ex-", the joiner, "mari".
    if (!pre.EstVide() && pre.TerminePar(u"-")) {
      if (texte.CommencePar(pre)) texte.EnleveDebut(pre.Longueur());
      texte.AjouteDebut(pre + kdt::UniChaine(u"\u2060"));
    }
    if (!suf.EstVide() && suf.CommencePar(u"-")) {
      if (texte.TerminePar(suf)) texte.EnleveFin(suf.Longueur());
      texte.AjouteFin(kdt::UniChaine(u"\u2060") + suf);
    }
  }
  complete = mot->DonneDescriptionComplete(contexte, true, 1, 1);
  abregee = mot->DonneDescriptionAbregee(contexte, true, 1, 1);
}

kdt::UniChaine InterfaceAnalexFR::DonneChaineMarqueFamilier(const std::uint8_t* drapeaux, bool abrege) {
  if (!drapeaux) return kdt::UniChaine();
  // The stronger mark is tested first, so flags with both bits set, such as 6, give "Très
  // familier".
  if (*drapeaux & 2) return kdt::UniChaine(abrege ? "Très fam." : "Très familier");
  if (*drapeaux & 4) return kdt::UniChaine(abrege ? "Fam." : "Familier");
  return kdt::UniChaine();
}

// Kind 2 gives readable labels for a few inflections. Kinds 0 and 1, and numbers without a label,
// give the number as text: 17 is "m. s." in kind 2 and "17" in kind 0. A kind outside 0 to 2 gives
// an empty text.
kdt::ChaineN InterfaceAnalexFR::DonneChaineFlexionImpl(const ContextePerso&, std::uint16_t flexion, int, int sorte) {
  if (sorte < 0 || sorte > 2) return kdt::ChaineN();
  if (sorte == 2) {
    switch (flexion) {
      case 17:
        return kdt::ChaineN("m. s.");
      case 18:
        return kdt::ChaineN("m. p.");
      case 19:
        return kdt::ChaineN("f. s.");
      case 20:
        return kdt::ChaineN("f. p.");
      case 21:
        return kdt::ChaineN("Verbe conjugué");
      case 63:
        return kdt::ChaineN("Infinitif");
      case 65:
        return kdt::ChaineN("Part. passé m. s.");
      case 66:
        return kdt::ChaineN("Part. passé f. s.");
      case 67:
        return kdt::ChaineN("Part. passé m. p.");
      case 68:
        return kdt::ChaineN("Part. passé f. p.");
      default:
        break;
    }
  }
  return kdt::ChaineN(std::to_string(flexion));
}

// Adapts the small word standing before a word that is to be replaced by chaine. p is the start
// and length of the old word in texte; q receives the span to replace and sortie its new text. For
// "le arbre" with p = (3, 5), chaine "arbre", g = 17 and no mot, debut ends at 0, w is "le",
// sortie is "l’arbre" and q is (0, 8).
bool InterfaceAnalexFR::DonneArticlePourMot(const kdt::UniChaine& texte, MotResultatFR* mot,
                                            const kdt::UniChaine& chaine, int g, std::pair<int, int> p,
                                            kdt::UniChaine& sortie, std::pair<int, int>& q) {
  auto f = mot ? mot->FormeFR() : nullptr;
  // g is an inflection number, 17 for masculine singular and 19 for feminine singular. A zero asks
  // for it to be derived from the word's traits, and without either trait the method gives up.
  if (g == 0) {
    if (f && mot->ATrait(2241))
      g = 17;
    else if (f && mot->ATrait(2242))
      g = 19;
    else
      return false;
  }
  // At least one letter and one separator must precede the word. The character at p.first - 1 is
  // taken as that separator and left out of w, so "l’arbre" with p.first = 2 gives "l".
  if (p.first < 2 || static_cast<std::size_t>(p.first) > texte.Longueur()) return false;
  int debut = p.first - 2;
  while (debut >= 0 && !kdt::UniCaractere::EstSeparateurDeMots(texte[static_cast<std::size_t>(debut)])) --debut;
  ++debut;
  const kdt::ChaineN w =
      texte.SousChaine(static_cast<std::size_t>(debut), static_cast<std::size_t>(p.first - 1 - debut));
  kdt::ChaineN wm = w;
  wm.Minusculise();
  const bool elision =
      mot ? mot->PermetElision(chaine) : !chaine.EstVide() && kdt::UniCaractere::EstVoyelleOuH(chaine[0]);
  sortie = kdt::UniChaine();
  // The three written forms of the article are handled as one: elision gives "l’", otherwise g
  // chooses "la" for 19 and "le" for any other value.
  if (wm == kdt::ChaineN("le") || wm == kdt::ChaineN("la") || wm == kdt::ChaineN("l")) {
    sortie =
        elision ? kdt::UniChaine(u"l’") + chaine : kdt::UniChaine(g == 19 ? "la" : "le") + kdt::UniChaine(" ") + chaine;
  } else {
    // Each entry is recognised whole or without its final e, so "que" and "qu" both match the
    // second one. The output then depends only on the new word: "qu’" before an elision, "que "
    // otherwise.
    for (const char* e : {"de", "que", "ne", "se", "je", "me", "te", "lorsque", "puisque", "jusque", "quoique"}) {
      const kdt::ChaineN mot1(e);
      const kdt::ChaineN court = mot1.SousChaine(0, mot1.Longueur() - 1);
      if (!(wm == mot1) && !(wm == court)) continue;
      sortie = elision ? court + kdt::UniChaine(u"’") + chaine : mot1 + kdt::UniChaine(" ") + chaine;
      break;
    }
  }
  // The preceding word is none of those handled; q is left as the caller gave it.
  if (sortie.EstVide()) return false;
  q.first = debut;
  q.second = p.first + p.second - debut;
  // A capital on the old small word is carried over, so "Le" leads to "L’arbre".
  if (!w.EstVide() && kdt::UniCaractere::EstMajuscule(w[0])) sortie.MajusculisePremiereLettre();
  return true;
}

// ---- Spellings, inflections and families -------------------------------------

void InterfaceAnalexFR::DonneEnsembleGraphies(InterfaceAnalex_MotResultat* m, std::set<kdt::UniChaine>& graphies) {
  // Gathers the base text, its inflections, the variants and their inflections; the set removes
  // duplicates. The word is not completed here, so one without a form gives an empty set.
  // Spellings take on the capitals of the word's own text.
  graphies.clear();
  auto* mot = dynamic_cast<MotResultatFR*>(m);
  if (!mot || !mot->FormeFR()) return;
  auto s = mot->DonneFlexionsVariantes(DonneContextePerso());
  if (!s) return;
  const std::uint8_t code = CodeCasse(*mot);
  auto ajoute = [&](const kdt::ChaineN& t) {
    if (!t.EstVide()) graphies.insert(AvecCasse(t, code));
  };
  ajoute(s->Chaine);
  for (const auto& fl : s->Flexions) ajoute(fl->Chaine);
  for (const auto& v : s->Variantes) {
    for (const auto& fl : v->Flexions) ajoute(fl->Chaine);
    ajoute(v->Chaine);
  }
}

void InterfaceAnalexFR::DonneEnsembleGraphiesEtComposants(InterfaceAnalex_MotResultat* m,
                                                          std::set<kdt::UniChaine>& graphies, int) {
  DonneEnsembleGraphies(m, graphies);
  auto* mot = dynamic_cast<MotResultatFR*>(m);
  // Only words of category 68 also add their separate parts, and only parts of more than 3
  // characters: "Aix-en-Provence" adds "Provence" but neither "Aix" nor "en".
  if (!mot || mot->NoCateg() != 68) return;
  std::u16string morceau;
  const kdt::ChaineN t = mot->ChaineMotSansAffixes();
  // Runs one step past the end, where a substituted space flushes the last part.
  for (std::size_t i = 0; i <= t.Longueur(); ++i) {
    const char16_t c = i < t.Longueur() ? t[i] : u' ';
    if (c == u' ' || c == u'-') {
      if (morceau.size() > 3) graphies.insert(kdt::ChaineN(morceau));
      morceau.clear();
    } else {
      morceau.push_back(c);
    }
  }
}

void InterfaceAnalexFR::DonneEnsembleGraphiesVariantes(InterfaceAnalex_MotResultat* m,
                                                       std::set<kdt::UniChaine>& graphies) {
  graphies.clear();
  auto* mot = dynamic_cast<MotResultatFR*>(m);
  if (!mot) return;
  auto s = mot->DonneFlexionsVariantes(DonneContextePerso());
  if (!s) return;
  // Spellings are gathered bare first, so that the pronoun is added once to each distinct one.
  // Unlike DonneEnsembleGraphies, this method keeps the capitals of the dictionary.
  std::set<kdt::UniChaine> brutes;
  auto ajoute = [&](const kdt::ChaineN& t) {
    if (!t.EstVide()) brutes.insert(t);
  };
  ajoute(s->Chaine);
  for (const auto& fl : s->Flexions) ajoute(fl->Chaine);
  for (const auto& v : s->Variantes) {
    ajoute(v->Chaine);
    for (const auto& fl : v->Flexions) ajoute(fl->Chaine);
  }
  const bool pronominal = mot->EstFormeVerbale() && (mot->ATrait(2671) || mot->ATrait(4402));
  for (const auto& t : brutes)
    graphies.insert(pronominal ? (mot->PermetElision(t) ? kdt::UniChaine(u"s’") : kdt::UniChaine("se ")) + t : t);
}

void InterfaceAnalexFR::DonneListeFlexions(InterfaceAnalex_MotResultat* reference, InterfaceAnalex_MotResultat* m,
                                           int* index, std::vector<kdt::UniChaine>& liste) {
  liste.clear();
  if (index) *index = -1;
  auto* mot = dynamic_cast<MotResultatFR*>(m);
  if (!mot) return;
  const std::vector<std::uint8_t> flexionsReference =
      reference ? reference->NosFlexions() : std::vector<std::uint8_t>{};
  // Adds a spelling once and sets index to the position of the first one whose inflection the
  // reference has. The position is looked up before the duplicate test: if "gris" is already at 0
  // and comes again for inflection 18, the list does not grow, but a reference with 18 still gets
  // index 0.
  auto ajoute = [&](const kdt::ChaineN& s, std::uint8_t n) {
    if (s.EstVide()) return;
    const auto it = std::find(liste.begin(), liste.end(), s);
    const int position = static_cast<int>(it - liste.begin());
    if (index && *index == -1 &&
        std::find(flexionsReference.begin(), flexionsReference.end(), n) != flexionsReference.end())
      *index = position;
    if (it == liste.end()) liste.push_back(s);
  };
  // A verb yields a single form instead of its whole conjugation: the first inflection of the
  // reference if that is a verb too, otherwise 63, the infinitive.
  if (mot->NoCateg() == 151) {
    std::uint8_t n = 63;
    if (reference && reference->NoCateg() == 151 && !flexionsReference.empty()) n = flexionsReference.front();
    ajoute(mot->DonneFormeFlechie(DonneContextePerso(), n, false), n);
    return;
  }
  auto s = mot->DonneFlexionsVariantes(DonneContextePerso());
  if (!s) return;
  if (s->Variantes.empty()) {
    ajoute(s->Chaine, 0);
    for (const auto& fl : s->Flexions) ajoute(fl->Chaine, fl->NoFlexion);
    return;
  }
  auto f = mot->FormeFR();
  // With variants, only the one numbered by the word's form is listed, and the base text of s is
  // left out. A number beyond the variants leaves the list empty.
  const std::size_t v = f ? f->NoVariante : 0;
  if (v >= s->Variantes.size()) return;
  ajoute(s->Variantes[v]->Chaine, 0);
  for (const auto& fl : s->Variantes[v]->Flexions) ajoute(fl->Chaine, fl->NoFlexion);
}

bool InterfaceAnalexFR::DonneListeFamilles(InterfaceAnalex_MotResultat* m, bool, std::vector<ListeMotsFamille>*,
                                           int* faits, std::uint8_t*, int* membres) {
  // Only the two counters are reset and the family list is not touched. The returned true tells
  // merely that m is a French result word.
  if (faits) *faits = 0;
  if (membres) *membres = 0;
  auto* mot = dynamic_cast<MotResultatFR*>(m);
  if (!mot) return false;
  if (mot->IdentDico() == rdico::kIdentDicoPlumeralFR) CompleteMotResultat(mot, false);
  return true;
}

// ---- Phonetics, conjugation, history, locutions: what the data holds ---------

// The etymology count of the diachronic data is 0 for every word: the
// lexicon gives none, so no history is looked up either.
int InterfaceAnalexFR::DonneCardinalitayEtymologie(InterfaceAnalex_MotResultat* m, int* total, int* historiques,
                                                   int* etymologiques) {
  // The outputs are reset before any test, so an early return does not leave them undefined.
  for (int* n : {total, historiques, etymologiques})
    if (n) *n = 0;
  auto* mot = dynamic_cast<MotResultatFR*>(m);
  if (!mot) return 0;
  // A word of another dictionary, like one that completion empties, returns 1 with all counters at
  // 0.
  if (mot->IdentDico() != rdico::kIdentDicoPlumeralFR) return 1;
  CompleteMotResultat(mot, false);
  if (mot->EstVide()) return 1;
  // The framework has no public preferences mode, so no word is held back
  // for its word flag 6.
  const int e = VariableDicoDiacro().Donne()->DonneCardinalitayEtymologie(static_cast<std::uint32_t>(mot->NoMot()));
  if (e == 0) return 0;
  if (etymologiques) *etymologiques = e;
  if (total) *total = e;
  int h = 0;
  const DicoHistorique* historique = DonneDicoHistorique();
  if (!historique || !historique->TrouveInfoPourNoMot(mot->NoMot(), nullptr, &h, nullptr)) return 0;
  if (historiques) *historiques = h;
  // The total becomes a sum while the return value is the historical count alone: e = 2 and h = 3
  // give a total of 5 and a return of 3. If the history lookup fails, the total stays e and 0 is
  // returned.
  if (total) *total = e + h;
  return h;
}

// Answers 0 or 3; AConjugaison reads 3 as "no conjugation".
int InterfaceAnalexFR::DonneEtatConjugaison(InterfaceAnalex_MotResultat* m) {
  auto* mot = dynamic_cast<MotResultatFR*>(m);
  if (!mot) return 3;
  CompleteMotResultat(mot, false);
  return mot->EstFormeVerbaleSansTrait1280() ? 0 : 3;
}

bool InterfaceAnalexFR::AConjugaison(InterfaceAnalex_MotResultat* m) {
  auto* mot = dynamic_cast<MotResultatFR*>(m);
  if (!mot) return false;
  CompleteMotResultat(mot, false);
  // The mask can be tested only after completion, which computes it. A word carrying kMarque is
  // refused even if it is a verb.
  if (mot->EstVide() || (mot->MasqueFormat() & kMarque)) return false;
  return DonneEtatConjugaison(mot) != 3 && mot->EstConjugable(DonneContextePerso());
}

// Despite the counter, the answer is about existence: a receives 1 as soon as the word has a
// pronunciation, however many there are, and 0 for an excluded word.
bool InterfaceAnalexFR::DonneNbPhonetisations(InterfaceAnalex_MotResultat* m, int* a) {
  if (a) *a = 0;
  auto* mot = dynamic_cast<MotResultatFR*>(m);
  if (!mot) return false;
  CompleteMotResultat(mot, false);
  const bool existe = !mot->EstExcluPourContexte(DonneContextePerso()) &&
                      !mot->DonneListePhonetiques(DonneContextePerso(), true, nullptr).empty();
  if (a) *a = existe ? 1 : 0;
  return existe;
}

// ---- Rhymes and service objects -------------------------------------------------

rdico::StructureRimesImplFR* InterfaceAnalexFR::DonneStructureRimes(InterfaceAnalex_MotResultat* m, int, std::uint32_t,
                                                                    kdt::UniChaine cle, int) {
  // The word is not completed here, so the caller must pass one that is already filled. An empty
  // key, an excluded word or a search without private data gives null; otherwise the caller owns
  // the returned structure.
  auto* mot = dynamic_cast<MotResultatFR*>(m);
  auto* recherche = DonneRechercheFR();
  if (!mot || mot->EstVide() || cle.EstVide() || !recherche || !recherche->Prive() ||
      mot->EstExcluPourContexte(DonneContextePerso()))
    return nullptr;
  auto f = mot->FormeFR();
  return recherche->Prive()
      ->DonneStructure()
      .StructureRimesPourMot(f.get(), std::move(cle), false, false, false)
      .release();
}

void InterfaceAnalexFR::AjouteQuasiRimes(rdico::StructureRimesImplFR* structure, InterfaceAnalex_MotResultat* m, int) {
  auto* mot = dynamic_cast<MotResultatFR*>(m);
  auto* recherche = DonneRechercheFR();
  if (!structure || !mot || structure->ContientQuasiRimes() || !recherche || !recherche->Prive()) return;
  auto f = mot->FormeFR();
  // Searches again with the phonetic key kept by the structure, this time asking for near rhymes.
  // Groups of type kRime are left out of the copy, and the rest are copied because quasi frees its
  // own on return.
  std::unique_ptr<rdico::StructureRimesImplFR> quasi = recherche->Prive()->DonneStructure().StructureRimesPourMot(
      f.get(), structure->PretePhonetiquePourRecherche(), false, true, false);
  rdico::GroupesRimes groupes;
  if (quasi)
    for (const auto& g : quasi->Groupes())
      if (g->Type() != rdico::GroupeRimesImplFR::kRime)
        groupes.push_back(std::make_unique<rdico::GroupeRimesImplFR>(*g));
  structure->AjouteGroupesRimes(std::move(groupes));
  // Set even if no group was found, so that a second call returns at once instead of searching or
  // adding again.
  structure->MetsContientQuasiRimes(true);
}

const ResumesDicos::ResumesDicosGestionnaire* InterfaceAnalexFR::DonneGestionnaireResumes() {
  return rdico::DonneGestionnaireResumesFR();
}

std::shared_ptr<rdicophon::GenerateurPhonetique> InterfaceAnalexFR::CreeGenerateurPhonetique() {
  return std::make_shared<rdicophon::GenerateurPhonetiqueFR>();
}

VerbuleAbs* InterfaceAnalexFR::DonneVerbule() { return VerbuleFR::Commun(); }

InterfaceAnalex::InfoMarque InterfaceAnalexFR::DonneInfoMarque(int marque) {
  InfoMarque info;
  if (marque < 0 || static_cast<std::size_t>(marque) >= kNbMarques) return info;
  const auto i = static_cast<std::size_t>(marque);
  // The three tables are read with the same index, so they must keep the same order and cover
  // kNbMarques entries. An index out of range has already returned a record with default values.
  info.description = DescriptionsMarques()[i];
  info.article = ArticlesGuideMarques()[i];
  info.titre = NomsMarques()[i];
  return info;
}

// This method and the next leave the caller's vector as it is, without emptying it.
void InterfaceAnalexFR::DonnePropositionsThemesProverbes(const kdt::UniChaine&, int, std::vector<ThemeProverbe>&) {}

void InterfaceAnalexFR::DonnePropositionsSousMotsProverbes(const kdt::UniChaine&, int, std::vector<kdt::UniChaine>&) {}

int InterfaceAnalexFR::DonneMasqueGenreMot(InterfaceAnalex_MotResultat* m) {
  auto* mot = dynamic_cast<MotResultatFR*>(m);
  if (!mot) return 0;
  CompleteMotResultat(mot, false);
  return mot->DonneMasqueGenre();
}

int InterfaceAnalexFR::DonneNiveauLangueMot(const ContextePerso& contexte, InterfaceAnalex_MotResultat* m) {
  auto* mot = dynamic_cast<MotResultatFR*>(m);
  if (!mot) return 0;
  CompleteMotResultat(mot, false);
  return mot->DonneNiveauLangue(contexte);
}

bool InterfaceAnalexFR::AMotsComposes(int noMot) {
  auto* r = DonneRechercheFR();
  // The sign is tested before the conversion to unsigned, where -1 would become 4294967295.
  return r && noMot > 0 && r->AMotsComposes(static_cast<std::uint32_t>(noMot));
}

void InterfaceAnalexFR::DonneNosMotsLocution(int noMot, std::vector<std::uint32_t>& liste) {
  liste.clear();
  auto* r = DonneRechercheFR();
  if (r && r->Prive() && noMot > 0)
    r->Prive()->DonneStructure().NoMotsLocutionPourNoMot(static_cast<std::uint32_t>(noMot), liste);
}

void InterfaceAnalexFR::ChercheDefinitionLocution(InterfaceAnalex_MotResultat* m,
                                                  indexdefloc::ListeAnalogies& resultat) {
  auto* r = DonneRechercheFR();
  // resultat is not emptied here, so on this return it keeps whatever the caller had in it.
  if (!m || !r || !r->Prive()) return;
  const auto& index = r->Prive()->DonneStructure().DonneIndexLocutions();
  auto* mot = dynamic_cast<MotResultatFR*>(m);
  const bool principal = m->DonneLangue() == 1 && m->IdentDico() == rdico::kIdentDicoPlumeralFR;
  // Words with the kSansMot bit, and main-dictionary words that pass the flag test, are searched
  // by their text. Other main-dictionary words are searched through the word itself, provided
  // their number is positive.
  if ((m->MasqueFormat() & kSansMot) || (principal && mot && mot->EstSansDrapeauMot2ni10ni25())) {
    index.AnalogiesPourTexte(m->ChaineMot(), &resultat);
  } else if (principal && m->NoMot() > 0) {
    // A separate list receives the result, so a search that fails leaves resultat unchanged.
    indexdefloc::ListeAnalogies trouvees;
    if (index.AnalogiesPourMotResultat(*m, 0, &trouvees, nullptr, nullptr)) resultat = std::move(trouvees);
  }
}

MotResultatFR* InterfaceAnalexFR::DonneMotPourDefinitionLocution(std::uint32_t no,
                                                                 indexdefloc::InfoLocutionAnalogie* info) {
  auto* r = DonneRechercheFR();
  if (!r || !r->Prive()) return nullptr;
  FabriqueMotsResultatsFR fabrique(*this);
  std::unique_ptr<MotResultatImpl> mot =
      r->Prive()->DonneStructure().DonneIndexLocutions().DonneMotResultatPourNo(fabrique, &DonneContextePerso(), no, info);
  // fr and mot point to the same object. Ownership is released only after the tests, so a word of
  // another class or of category 38 is freed on the null return.
  auto* fr = dynamic_cast<MotResultatFR*>(mot.get());
  if (!fr || fr->NoCateg() == 38) return nullptr;
  mot.release();
  return fr;
}

// ---- Random words -------------------------------------------------------------

namespace {

// Traits that keep a word from being drawn.
constexpr std::uint16_t kTraitsInterditsHasard[] = {
    58,  59,  60,   62,   105,  106,  107,  111,  112,  113,  114,  115,  116,  117,  118, 120, 132, 133,
    134, 135, 136,  137,  138,  139,  140,  141,  142,  143,  144,  145,  147,  148,  149, 150, 151, 152,
    153, 154, 159,  160,  161,  162,  163,  164,  166,  275,  291,  292,  293,  305,  307, 308, 309, 315,
    316, 317, 318,  319,  320,  321,  322,  323,  324,  325,  332,  333,  334,  335,  337, 338, 339, 344,
    345, 346, 1301, 1302, 1355, 1412, 1423, 2924, 3184, 4054, 4067, 4092, 4242, 4254, 4289};

std::uint32_t NombreAleatoire() {
  // One generator per thread, seeded on that thread's first draw, so no lock is needed.
  thread_local std::mt19937 generateur{std::random_device{}()};
  return generateur();
}

// Letters, digits, blanks and three kinds of hyphen are accepted. An apostrophe is not, so
// "aujourd’hui" cannot be drawn.
bool CaractereAdmisPourHasard(char16_t c) {
  return kdt::UniCaractere::EstLettre(c) || kdt::UniCaractere::EstChiffre(c) || kdt::UniCaractere::EstBlanc(c) ||
         c == u'-' || c == u'‐' || c == u'‑';
}

}  // namespace

bool InterfaceAnalexFR::MotConvientPourHasard(InterfaceAnalex_MotResultat* m, const OptionsMotUneCategorie& options) {
  auto* mot = dynamic_cast<MotResultatFR*>(m);
  if (!mot) return false;
  CompleteMotResultat(mot, false);
  // Completion comes first because the text, traits, frequency and category tested below depend on
  // it. Locutions are refused here, before the character check.
  if (mot->EstVide() || mot->EstLocution()) return false;
  for (char16_t c : mot->chaineMot_.Vue())
    if (!CaractereAdmisPourHasard(c)) return false;
  for (std::uint16_t t : kTraitsInterditsHasard)
    if (mot->ATrait(t)) return false;
  // The limit itself is refused: 40 fails and 41 passes.
  if (mot->DonneFrequence() <= 40) return false;
  const int c = mot->NoCateg();
  // The definition test runs last, only for words of the four accepted categories.
  return (c == 35 || c == 45 || c == 51 || c == 151) && MotAAssezDeDefinitionPourHasard(mot, options, false);
}

void InterfaceAnalexFR::DonneMotHorsListesAuHasard(InterfaceAnalex_MotResultat** sortie,
                                                   const OptionsMotUneCategorie& options) {
  if (!sortie) return;
  *sortie = nullptr;
  // Draws numbers until a word passes all tests, at most kMaxTiragesHasard times. After that
  // sortie stays null, so the caller must test it.
  for (int i = 0; i < kMaxTiragesHasard; ++i) {
    // The remainder lies between 0 and DonneNbMotsDico() - 1, which requires that count to be
    // above zero.
    const int n = static_cast<int>(NombreAleatoire() % static_cast<std::uint32_t>(DonneNbMotsDico()));
    std::unique_ptr<MotResultatFR> w(CreeMotResultatPourNoMot(n, 1, false, 1));
    // Refused words are freed by the unique_ptr at the end of each turn; the accepted one passes
    // to the caller.
    if (!w || w->EstVide() || !w->RespecteOptionsHasard(options) || !MotConvientPourHasard(w.get(), options)) continue;
    *sortie = w.release();
    return;
  }
}

// No random-pick list is given with the dictionary: no type has a word.
void InterfaceAnalexFR::DonneMotPourTypesAuHasard(const std::vector<int>&, InterfaceAnalex_MotResultat** sortie,
                                                  const OptionsMotUneCategorie&) {
  if (sortie) *sortie = nullptr;
}

int InterfaceAnalexFR::DonneNbMotsPourTypes(const std::vector<int>& types) {
  int n = 0;
  // Only type 14 counts, once per occurrence: types 14, 3 and 14 give 2000.
  for (int t : types)
    if (t == 14) n += 1000;
  return n;
}

// No remarks: the dictionary has no diachronic data.
void InterfaceAnalexFR::DonneMotAvecRemarqueAuHasard(InterfaceAnalex_MotResultat** sortie) {
  if (sortie) *sortie = nullptr;
}
