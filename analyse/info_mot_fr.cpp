/*
 * Condenses one chosen reading of a word and its tree node into a small record: three word
 * numbers, a 64-bit flag word and grammatical fields packed into morpho_. Queries are then
 * answered from that record. The constructor picks the reading to describe and a companion word,
 * then fills flags, fields, variants and forms in that order, because later steps read earlier
 * ones. N(a) and M(a) choose among the word numbers, and Bit(n) reads the flags. The sentence
 * record at the end is separate: it gathers antecedents without duplicates and owns them together
 * with the arena that holds their copied nodes.
 */
#include "analyse/info_mot_fr.h"

#include <memory>

#include "analyse/analyseur.h"
#include "analex/analex.h"
#include "analyse/sarbre.h"
#include "constantes/ensembles_categories.h"
#include "constantes/prismes_fr.h"
#include "constantes/traits_lexicaux.h"
#include "dico/formes/flexions.h"
#include "dico/formes/graphies_flexion.h"
#include "mots/lexie.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "mots/variante_fr.h"
#include "verbule/interface_analex.h"
#include "verbule/mot_prisme_mots.h"
#include "verbule/texte_html.h"
#include "verbule/recherche_dico.h"
#include "verbule/tas.h"
#include "verifications/anaphore.h"

// The tests run in order and the first match wins, so a code listed by number keeps its class
// whatever the adverb and punctuation tests would say. For example 206 lies in 204-208 and gives
// the verb class; a code that no test accepts gives the "other" class.
std::uint8_t DonneCategorieGrossiere(std::uint16_t c) {
  if (c == 45 || c == 46 || c == 67) return kCategGrossiereNom;
  if (c == 68) return kCategGrossiereNomPropre;
  if (c == 151 || (c >= 204 && c <= 208)) return kCategGrossiereVerbe;
  if (c == 51 || c == 75) return kCategGrossiereAdjectif;
  if (EstCategorieAdverbe(c)) return kCategGrossiereAdverbe;
  if (EstCategorieSigne(c)) return kCategGrossierePonctuation;
  return kCategGrossiereAutre;
}

namespace {

bool TraitLexical(const Mot& m, unsigned n) { return m.ATraitsLexicaux(MasqueTrait(n)); }

// False for a null word and for a word without a lexical entry, so the constructor can ask it of a
// companion that may not exist.
bool ADrapeauLexie(const Mot* m, unsigned n) { return m && m->DonneLexie() && m->DonneLexie()->ADrapeau(n); }

bool Contient2678(const Mot& m, std::initializer_list<std::uint16_t> valeurs) {
  for (std::uint16_t v : valeurs)
    if (m.AttributContientValeur(2678, v)) return true;
  return false;
}

}  // namespace

InfoMotFR::InfoMotFR(const Mot& w, const SArbre* noeud, const Maman* lien, CtrlCorr* controle) {
  // The companion: the associated word of a word that takes its place, else
  // the word it was transferred to.
  const Mot* k = w.DonneMotTransfert();
  // The associated word replaces the transfer word only when w has lexical trait 41 or the
  // associate carries one of the listed traits; otherwise k stays the transfer word, possibly
  // null.
  if (const Mot* associe = w.DonneMotAssocie()) {
    bool regional = false;
    for (std::uint16_t t : {105, 106, 107, 108, 111, 112, 3167, 3168, 3172, 4289})
      regional = regional || associe->ATrait(t);
    if (TraitLexical(w, 41) || regional) k = associe;
  }
  // A participle used as an adjective is described by its adjective
  // reading (temporary), and so is a participle companion.
  std::unique_ptr<Mot> p, q;
  // The adjective readings are new objects held by p and q until the constructor ends, so whatever
  // is taken from them must be copied into the record, not pointed to.
  if (noeud && const_cast<SArbre*>(noeud)->EstParticipeAvecDependantsAdmis(const_cast<Maman*>(lien))) {
    p.reset(w.DonneParticipeAdjectif());
    if (k && k != &w && k->DonneCategorie() == 208) q.reset(k->DonneParticipeAdjectif());
  }
  // c is the reading described and d the companion's. When the companion is w itself and w has an
  // adjective reading, d is that same reading, so both numbers come from one source.
  const Mot& c = p ? *p : w;
  const Mot* d = q ? q.get() : (k == &w && p ? p.get() : k);
  // A contraction code takes the place of the reference number, here for the word and below for
  // its companion.
  noMot_ = w.DonneCodeContraction() ? w.DonneCodeContraction() : c.DonneNoMotReference();
  if (k && k->DonneCodeContraction()) {
    noMotCompagnon_ = noMotDico_ = k->DonneCodeContraction();
  } else if (k) {
    noMotCompagnon_ = d->DonneNoMotReference();
    noMotDico_ = d->DonneNoMotDicoOuIdent();
  } else {
    // Without a companion its number repeats the word's own, so M(a) gives the same answer for
    // both values of a.
    noMotCompagnon_ = noMot_;
    noMotDico_ = c.DonneNoMotDicoOuIdent();
  }
  const std::uint16_t categorie = c.DonneCategorie();
  // Layout of morpho_: category in bits 0-9, gender 10-11, number 12-13, moods 14-20, tense 21-24,
  // persons 25-27, coarse category 28-30. A field left at 0 means that the word lacks it.
  morpho_ = categorie & 0x3FFu;
  // Without a node the coarse category stays 0, whatever the category code is.
  if (noeud) morpho_ |= static_cast<std::uint32_t>(DonneCategorieGrossiere(categorie) & 7) << 28;
  identDico_ = c.DonneIdentDico();
  const bool principal = identDico_ == rdico::kIdentDicoPlumeralFR;

  const std::uint32_t morpho = w.DonneDrapeauxMorpho(), accord = w.DonneDrapeauxAccord();
  // MetsBit can only set a bit, so the flags rely on drapeaux_ starting at 0. They are read from
  // w, even when the category and numbers above come from its adjective reading.
  MetsBit(0, ADrapeauLexie(&w, 8));
  MetsBit(1, TraitLexical(w, 7));
  MetsBit(2, (accord >> 28) & 1);
  MetsBit(3, (accord >> 29) & 1);
  MetsBit(4, ((morpho >> 28) & 1) || ADrapeauLexie(&w, 9));
  MetsBit(5, ((morpho >> 29) & 1) || ADrapeauLexie(&w, 10));
  MetsBit(6, noeud && noeud->ATraitSyntaxique(4));
  MetsBit(7, morpho & 1);
  MetsBit(8, (morpho >> 2) & 1);
  MetsBit(9, (morpho >> 4) & 1);
  MetsBit(10, ADrapeauLexie(&w, 3) || ADrapeauLexie(k, 3));
  // N(a) depends on this bit: with a companion N(false) gives the word's own number, without one
  // it gives the dictionary number.
  MetsBit(11, k != nullptr);
  // The traits are not in numeric order: bit 12 holds trait 10, bit 15 trait 30, bit 16 trait 14
  // and bit 18 trait 12. The accessors in the class rely on these exact places.
  const unsigned lexicaux[] = {10, 11, 13, 30, 14, 15, 12};
  for (unsigned i = 0; i < 7; ++i) MetsBit(12 + i, TraitLexical(w, lexicaux[i]));
  // Without trait 3551 only bit 19 can be set. With it, the first group of values found in
  // attribute 2678 decides, so at most one of bits 20 to 23 is set; PrismeRectification reads
  // them.
  if (!w.ATrait(3551)) {
    MetsBit(19, w.ATrait(2678) && w.DonneLexie() && w.DonneLexie()->AVarianteOrthographique2(w.DonneContextePerso()));
  } else if (Contient2678(w, {3807, 3219, 4023, 4379})) {
    MetsBit(23, true);
  } else if (Contient2678(w, {512, 3224})) {
    MetsBit(21, true);
  } else if (Contient2678(w, {503, 4343})) {
    MetsBit(22, true);
  } else if (Contient2678(w, {3221, 511, 516})) {
    MetsBit(20, true);
  }
  MetsBit(24, TraitLexical(w, 43));
  MetsBit(25, w.EstAutonyme(false));
  MetsBit(26, TraitLexical(w, 62));
  MetsBit(27, noeud && noeud->ATraitSyntaxique(59));
  MetsBit(28, TraitLexical(w, 44));
  MetsBit(29, w.EstDrapeauEtat1());
  MetsBit(31, w.EstAccordable() && w.EstMasculinSeulement());
  MetsBit(32, w.EstAccordable() && w.EstFemininSeulement());
  MetsBit(33, TraitLexical(w, 60));
  MetsBit(34, principal);
  MetsBit(35, TraitLexical(w, 80));
  MetsBit(36, TraitLexical(w, 81));
  MetsBit(37, TraitLexical(w, 82));
  MetsBit(38, w.ATrait(1180));

  // Each value is masked to the width of its field, so that an oversized one cannot spill into the
  // next field.
  if (w.AGenre()) morpho_ |= static_cast<std::uint32_t>(w.DonneGenre() & 3) << 10;
  if (w.ANombre()) morpho_ |= static_cast<std::uint32_t>(w.DonneNombre() & 3) << 12;
  if (w.APersonne()) morpho_ |= static_cast<std::uint32_t>(w.DonnePersonnes() & 7) << 25;
  if (w.EstCategorie151Ou204A208()) {
    morpho_ |= static_cast<std::uint32_t>(w.DonneModes() & 0x7F) << 14;
    morpho_ |= static_cast<std::uint32_t>(w.DonneTemps() & 0xF) << 21;
    modeleConjugaison_ = static_cast<std::uint8_t>(w.DonneValeurLexieVerbe());
  }
  // This must follow the packing above, because DonneNoFlexion reads gender, number, moods, tense
  // and persons back from morpho_. A group number of 0 or below is stored as 0.
  if ((categorie == 151 || w.ANombre()) && w.DonneLexie()) {
    const std::int32_t g = w.DonneLexie()->NoGroupeFlexionPourFlexion(static_cast<std::uint8_t>(DonneNoFlexion()));
    groupeFlexion_ = g > 0 ? static_cast<std::uint8_t>(g) : 0;
  }
  // The spelling variants, each kept as its controller handle and level.
  if (controle) {
    std::vector<std::pair<std::uintptr_t, std::int32_t>> variantes;
    w.CalculeVariantes(controle, variantes);
    for (const auto& [poignee, niveau] : variantes)
      variantes_.push_back({static_cast<std::uint64_t>(poignee), static_cast<std::uint32_t>(niveau)});
  }
  // The word's forms when it has several spellings to keep (trait 82): one
  // form as it is, several each after the character 7.
  if (Bit(37)) {
    // For example the single form "x" is stored as "x", while "x" and "y" are stored as 7, x, 7,
    // y. With no form the optional stays empty, which differs from an empty text.
    std::vector<kdt::ChaineN> formes;
    w.AjouteToutesFormes(formes);
    if (formes.size() == 1) {
      texteFormes_ = formes.front();
    } else if (!formes.empty()) {
      kdt::ChaineN t;
      for (const auto& f : formes) t += kdt::ChaineN(u"\u0007") + f;
      texteFormes_ = t;
    }
  }
}

kdt::ChaineN InfoMotFR::Dico() const { return Bit(34) ? rdico::kIdentDicoPlumeralFR : identDico_; }

void InfoMotFR::DonneIdentMot(kdt::ChaineN& identDico, int& noMot) const {
  identDico = Dico();
  noMot = N(false);
}

// The result keeps the bits at their original positions: with flags 1, 7 and 12 set, only bits 1
// and 7 come back.
std::uint32_t InfoMotFR::DonneOptions() const {
  // The option bits the analyser reads sit at the same places in the flags.
  constexpr std::uint32_t kOptions = (1u << 1) | (1u << 6) | (1u << 7) | (1u << 8) | (1u << 9) | (1u << 27);
  return static_cast<std::uint32_t>(drapeaux_) & kOptions;
}

MotPourPrismeMots* InfoMotFR::CreeMotPourPrismeMots(bool a) const {
  // Category 205 is presented as 151, so both look the same to the user of the prism word; the
  // coarse category is passed unchanged. The object comes from new and is not kept here.
  const std::uint16_t categorie = DonneCategorie() == 205 ? 151 : DonneCategorie();
  return new MotPourPrismeMotsImpl(identDico_, 1, N(a), categorie, DonneCategGrossiere());
}

kdt::ChaineN InfoMotFR::DonneTexteHTML(const kdt::ChaineN& texte, InterfaceAnalex* interface) const {
  // The text needs the language 1 interface, which must also be a provider with an analyser; if a
  // link of that chain is missing, the result is an empty string.
  InterfaceAnalex* francais = interface ? interface->DonneInterfacePourLangue(1) : nullptr;
  auto* fournisseur = dynamic_cast<FournisseurAnalex*>(francais);
  Analex* analex = fournisseur ? fournisseur->DonneAnalex() : nullptr;
  if (!analex) return kdt::ChaineN();
  return DonneChaineHTML(analex->DonneDescriptionPourInfo(texte, *this, 11), francais->DonneContextePerso(), 1);
}

bool InfoMotFR::DonneTexteVariante(bool a, const Variante* variante, const ContextePerso& contexte,
                                   kdt::ChaineN& sortie) const {
  const auto* v = dynamic_cast<const VarianteFR*>(variante);
  // Only a variant of this language with a variant set, for a word of the main dictionary, gets
  // further. The later early exits leave sortie as it was and report whether it already held text.
  if (!v || !v->Jeu() || !Bit(34)) return false;
  const std::uint32_t type = v->Jeu()->DonneType();
  // A variant of type 5 brings its own word number; the other types apply to this record's word,
  // or to its companion when a is true.
  const std::int32_t noMot = type == 5 ? v->DonneNoMot() : M(a);
  if (noMot <= 0) return !sortie.EstVide();
  const rdico::SourceGraphiesFlexion* donnees = rdico::DonneSourceGraphiesFlexion();
  if (!donnees) return !sortie.EstVide();
  std::uint8_t noVar = v->DonneNoVariante();
  // A type 0 variant number counts from the root word, so it is first converted to the one that
  // fits noMot.
  if (type == 0 && !donnees->DonneNoVarCorrespondantANoVarRacine(static_cast<std::uint32_t>(noMot), noVar, noVar))
    return !sortie.EstVide();
  sortie = donnees->DonneChainePourMotVarianteFlexionGroupeEtRegion(contexte, static_cast<std::uint32_t>(noMot), noVar,
                                                                     DonneNoFlexion(), v->DonneNoGroupeFlexion(),
                                                                     v->DonneNoRegions());
  return !sortie.EstVide();
}

std::uint16_t InfoMotFR::DonneNoFlexion() const {
  // A mood or a tense selects the verb numbering; otherwise gender and number alone decide. If
  // several inflection numbers match, the first is taken, and 0 means none.
  if (DonneModes() || DonneTemps()) {
    const int v = DonneNoFlexionVerbe(DonneModes(), DonneTemps(), DonnePersonnes(), DonneGenre(), DonneNombre());
    const auto l = rdico::DonneNosFlexionsPourFlexion(static_cast<std::uint8_t>(v), true);
    return l.empty() ? 0 : l.front();
  }
  const auto l = rdico::DonneNosFlexionsPourFlexion(DonneMasqueGenreNombre(DonneGenre(), DonneNombre()), false);
  return l.empty() ? 0 : l.front();
}

bool InfoMotFR::TesteNumeroInconnu(bool a) const {
  // Punctuation is excluded first, since it would otherwise count as unknown whenever bit 10 is
  // missing.
  if (DonneCategGrossiere() == kCategGrossierePonctuation) return false;
  if (!Bit(10)) return true;
  return N(a) >= kPremierIdentPourMotsInconnus;
}

std::uint8_t InfoMotFR::DonneGenreRepetition(bool b) const {
  // Trait 80 decides before b is looked at. With b true, trait 14 (bit 16) gives 4 and wins over
  // trait 30 (bit 15), which gives 3.
  if (Bit(35)) return 3;
  if (!b) return 2;
  if (Bit(16)) return 4;
  return Bit(15) ? 3 : 2;
}

void InfoMotFR::DonneClesRepetitionFamilles(std::set<CleRepetition>& cles, bool a, bool b, bool) const {
  const std::int32_t n = N(a);
  // A word numbered 0 adds no key. The offset sets the key apart from the plain one of
  // DonneCleRepetition: number 1234 becomes 2001234.
  if (n == 0) return;
  cles.insert({Dico(), n + 2000000, kdt::ChaineN(), DonneGenreRepetition(b)});
}

IdPrisme InfoMotFR::PrismeRectification(bool a) const {
  // a selects the pair of flags compared, bits 3 and 2 or bits 5 and 4. Exactly one of the pair
  // set decides at once; both or neither leads to the last test, which looks at bit 3 for either
  // value of a. For example, with a true, bits 2, 3 and 23 set and number 2, the result is the
  // recommended spelling.
  const unsigned haut = a ? 3 : 5, bas = a ? 2 : 4;
  if (Bit(haut) && !Bit(bas)) return IdPrisme(ePrismeFR::RectificationsGraphieRectifiee);
  if (Bit(bas) && !Bit(haut)) return IdPrisme(ePrismeFR::RectificationsGraphieTraditionnelle);
  if (Bit(3) && (Bit(19) || Bit(20) || (Bit(21) && DonneGenre() == 2) || (Bit(23) && DonneNombre() == 2) ||
                 (Bit(22) && DonneNombre() == 1)))
    return IdPrisme(ePrismeFR::RectificationsGraphieRecommandee);
  return IdPrisme{};
}

void InfoMotFR::AjoutePrismeRectification(bool a, IdPrisme prisme, std::vector<IdPrisme>& prismes) const {
  // A caller's prism other than the empty one or the general rectification prism blocks the
  // addition, and so does a simple numeral.
  if ((!prisme.EstVide() && prisme != IdPrisme(ePrismeFR::Rectifications)) || EstNumeralSimple()) return;
  const IdPrisme p = PrismeRectification(a);
  if (!p.EstVide()) prismes.push_back(p);
}

void InfoMotFR::DonneVariantes(bool drapeau, std::vector<std::uint64_t>& valeurs) const {
  // An entry is left out only when its kind equals the flag asked for as 1 or 0; an entry of
  // another kind is returned for both values of drapeau.
  for (const EntreeVariante& v : variantes_)
    if (v.sorte != (drapeau ? 1u : 0u)) valeurs.push_back(v.valeur);
}

bool InfoMotFR::EstEgal(const InfoMot& autre) const {
  const auto* o = dynamic_cast<const InfoMotFR*>(&autre);
  // Bit 31 of morpho_ is masked out because it belongs to none of the packed fields.
  return o && noMotCompagnon_ == o->noMotCompagnon_ && noMot_ == o->noMot_ && noMotDico_ == o->noMotDico_ &&
         identDico_ == o->identDico_ && drapeaux_ == o->drapeaux_ &&
         (morpho_ & 0x7FFFFFFF) == (o->morpho_ & 0x7FFFFFFF) && modeleConjugaison_ == o->modeleConjugaison_ &&
         groupeFlexion_ == o->groupeFlexion_ && texteFormes_ == o->texteFormes_ && variantes_ == o->variantes_;
}

std::size_t InfoMotFR::DonneTailleMemoire() const {
  // An estimate, not a measurement: 64 without variants, else 16 for each variant plus five more
  // units, so two variants give 112. A kept text of 4 characters adds 10 bytes, terminator
  // included.
  std::size_t taille = variantes_.empty() ? 64 : (variantes_.size() + 1 + 4) * 16;
  if (texteFormes_) taille += (texteFormes_->Longueur() + 1) * sizeof(char16_t);
  return taille;
}

bool InfoMotFR::EstNumeralSimple() const {
  const std::uint16_t c = DonneCategorie();
  return c == 71 || c == 75 || c == 76;
}

InfoPhraseFR::~InfoPhraseFR() {
  // The antecedents go first, then the words. The arena is a member, so it is destroyed after this
  // body, once the lists that refer to it are gone.
  DetruisListeAntecedents(antecedents_);
  DetruisListeAntecedents(mots_.release());
}

void InfoPhraseFR::AjouteAntecedent(Antecedent* antecedent) {
  if (!antecedent) return;
  if (!antecedents_) antecedents_ = new Liste<Antecedent>();
  for (Antecedent* a : *antecedents_)
    if (a == antecedent || a->Egal(*antecedent)) {
      // When the very same record is passed twice the list still holds it, so it must not be
      // deleted.
      if (a != antecedent) delete antecedent;
      return;
    }
  // The arena and the word list are created together when the first record is kept, so testing the
  // arena covers both.
  if (!tas_) {
    tas_ = std::make_unique<Tas>(300, 300);
    mots_ = std::make_unique<Liste<Mot>>();
  }
  antecedent->CopieArbreDans(mots_.get(), tas_.get());
  antecedents_->Ajoute(antecedent);
}

InterfaceAnalex_MotResultat* InfoMotFR::DonneMotResultat(InterfaceAnalex* interface, const kdt::ChaineN& texte,
                                                         bool a) const {
  // The number comes from M(a), not N(a), so the dictionary number is not used here. A null
  // interface gives null.
  return interface ? interface->CreeMotResultatPourNoMotEtChaine(M(a), texte, DonneCategorie()) : nullptr;
}
