/*
 * Implements the parts of result words and of the query interface that need no knowledge of the
 * language: comparing, stripping and resetting words, and turning dictionary forms into words. The
 * language plugs in through virtual calls, so the search, the word factory and the category
 * comparison used here may be its own.
 */
#include "verbule/interface_analex.h"

// The canonical form, category texts and inflections stay empty until set separately.
MotResultatImpl::MotResultatImpl(int noMot, int noMotRepresentant, const kdt::UniChaine& chaineMot, int categorie,
                                 const kdt::UniChaine& prefixe, const kdt::UniChaine& suffixe, typeMotRes type,
                                 kdt::ChaineN identDico, std::shared_ptr<rdico::InfoFormeDico> forme)
    : chaineMot_(chaineMot),
      prefixe_(prefixe),
      suffixe_(suffixe),
      noMot_(noMot),
      noMotRepresentant_(noMotRepresentant),
      categorie_(categorie),
      type_(type),
      identDico_(std::move(identDico)),
      forme_(std::move(forme)) {}

// The suffix is tested on what the prefix step left, and an affix is removed only if some text
// remains: "reer" with prefix "re" and suffix "er" gives "er", not an empty text.
kdt::UniChaine MotResultatImpl::ChaineMotSansAffixes() const {
  kdt::UniChaine t = chaineMot_;
  if (!prefixe_.EstVide() && t.CommencePar(prefixe_) && t.Longueur() > prefixe_.Longueur())
    t.EnleveDebut(prefixe_.Longueur());
  if (!suffixe_.EstVide() && t.TerminePar(suffixe_) && t.Longueur() > suffixe_.Longueur())
    t.EnleveFin(suffixe_.Longueur());
  return t;
}

bool MotResultatImpl::MotEquivalent(InterfaceAnalex_MotResultat* autre) const {
  return autre && autre->IdentDico() == identDico_ && autre->NoMot() == noMot_ &&
         CategsEquivalentes(categorie_, autre->NoCateg());
}

// Zero for the number or the category matches anything; the lemma is compared with the canonical
// form, not with the word's text.
bool MotResultatImpl::MotIdentique(const kdt::UniChaine& lemme, const kdt::UniChaine&, int noMot, int categorie,
                                   const kdt::ChaineN& identDico) const {
  return formeCanonique_ == lemme && identDico == identDico_ && (noMot == 0 || noMot == noMot_) &&
         (categorie == 0 || CategsEquivalentes(categorie, categorie_));
}

// A member added to the class must be reset here too; the form itself survives while another
// holder shares it.
void MotResultatImpl::Vide() {
  chaineMot_ = formeCanonique_ = chaineCateg_ = chaineCateg2_ = prefixe_ = suffixe_ = kdt::UniChaine();
  etiquetteGraphie_ = terminaison_ = categExterne_ = kdt::UniChaine();
  masqueFormat_ = 0;
  noMot_ = noMotRepresentant_ = categorie_ = frequence_ = 0;
  debut_ = fin_ = 0;
  nosFlexions_.clear();
  type_ = 0;
  identDico_ = kdt::ChaineN();
  forme_.reset();
  origineLecture_ = 0;
}

// The declared moves suppress copying, so no copied list can delete these pointers a second time.
InterfaceAnalex::ListeMotsFamille::~ListeMotsFamille() {
  for (auto& m : membres) delete m.first;
  for (auto& m : suppletifs) delete m.first;
}

// Stricter than MotEquivalent: number 0 never matches, and the categories must be equal.
bool InterfaceAnalex::MotsSontEquivalents(InterfaceAnalex_MotResultat* a, InterfaceAnalex_MotResultat* b) {
  return a && b && a->IdentDico() == b->IdentDico() && a->NoMot() == b->NoMot() && a->NoMot() != 0 &&
         a->NoCateg() == b->NoCateg();
}

void InterfaceAnalexImpl::DonneListeMotsResultatPourCombi(const kdt::UniChaine& texte,
                                                          std::vector<InterfaceAnalex_MotResultat*>& liste) {
  const rdico::InterfaceRechercheDico* recherche = DonneRechercheDico(DonneLangue(), 0);
  if (!recherche || texte.EstVide()) return;
  rdico::ListeFormesDico formes;
  recherche->DonneMots(texte, rdico::OptionsRechercheDico(), formes);
  // Forms for which the factory returns null are skipped, so fewer words than forms may be added.
  for (const auto& forme : formes)
    if (InterfaceAnalex_MotResultat* mot = CreeMotResultatPourInfoForme(forme, 0, nullptr)) liste.push_back(mot);
}

void InterfaceAnalexImpl::MetsPrefsDefinitionConseillees(InterfaceAnalex_MotResultat*, PreferencesDefinition&) {}

void InterfaceAnalexImpl::MetsPrefsOuvrageConseillees(InterfaceAnalex_MotResultat*, PreferencesOuvrage&) {}

XMLGenerateurDefinitionsImpl* InterfaceAnalexImpl::DonneGenerateurDef(InterfaceAnalex_MotResultat* mot, bool, bool,
                                                                      const PreferencesOuvrage&,
                                                                      const PreferencesDefinition&) {
  // Null also results for a valid word unless the language overrides this generator call.
  return mot ? DonneGenerateurDefinitionsImpl(mot->DonneMotResultatFR(), 0, 0, kdt::UniChaine(), nullptr) : nullptr;
}
