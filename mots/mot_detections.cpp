// Raising, keeping and weighing the detections of a reading, its messages
// and its filter of occurrences.
#include <algorithm>

#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "kdt/reglages.h"
#include "mots/occurrence_detection.h"
#include "verbule/contexte_perso.h"
#include "verbule/guides.h"
#include "verbule/identificateur_mot.h"
#include "verbule/phrase.h"
#include "verbule/reglage_detection.h"

namespace {
const ServicesDetections& Services() { return DonneServicesDetections(); }

// Low bit fields of the flag words.
unsigned Genre(std::uint32_t d) { return (d >> 5) & 3; }
// Both fields are two bits wide, so they range over 0 to 3 and 3 means both values at once. With
// flags 0x120, Genre gives (0x120 >> 5) & 3 = 1 and Nombre gives (0x120 >> 7) & 3 = 2.
unsigned Nombre(std::uint32_t d) { return (d >> 7) & 3; }
// A feature changed: its current bits hold a bit the committed ones lack.
bool Change(unsigned actuel, unsigned engage) { return (actuel & ~engage) != 0; }
}  // namespace

// CalculeMessages asks this about the findings of a linked word and CreeErreurs about the message
// itself; either match ends as attribute 0x200 on the error.
bool EstReglagePronomProtagoniste(IdReglage r) {
  if (r.Module() != 2 || r.Panneau() != 2) return false;
  const std::uint32_t i = r.Index();
  return i == 3 || i == 7 || i == 11 || i == 17;
}

// ---- Keeping --------------------------------------------------------------

OccurrenceDetection* Mot::ConserveDetection(int liste, std::unique_ptr<OccurrenceDetection> d) {
  // A null occurrence is accepted and kept nowhere, and the caller gets null back.
  if (!d) return nullptr;
  // Only the low bit of the list number counts: 0 holds the lexical findings, 1 those of the tree.
  ListeDetections& l = detections_[liste & 1];
  // The agreement checks run again once the pronouns have their antecedents:
  // on the same words, a finding of the tree of another type with the same
  // message is the check's new verdict and replaces the earlier one («les»
  // read as masculine, then as «des robes»).
  if ((liste & 1) && d->fonctionMessage)
    for (auto& e : l)
      if (e->fonctionMessage == d->fonctionMessage && e->typeDeDetection != d->typeDeDetection &&
          e->premierMot == d->premierMot && e->dernierMot == d->dernierMot) {
        // The new verdict takes the place of the old one in the list, so the order of findings is
        // kept. The old occurrence is destroyed here, and a raw pointer to it, such as the one in
        // an error entry, must not be used afterwards.
        e = std::move(d);
        return e.get();
      }
  // Findings outside that case are appended without a search for duplicates: two of the same type
  // on the same words both stay.
  l.push_back(std::move(d));
  return l.back().get();
}

// Common path of the raised detections: run the actions, choose the reading that will hold the
// occurrence, then store it. A null result means that nothing was kept.
OccurrenceDetection* Mot::EnregistreDetection(int liste, std::unique_ptr<OccurrenceDetection> d, Maman* maman) {
  // The actions run before storage, so anything they read in the occurrence must be set by the
  // caller beforehand. When they fail, the occurrence is destroyed on return.
  if (!d || !d->ExecuteActions(maman)) return nullptr;
  // An action that gave the node a new reading for this one leaves the
  // occurrence to the new reading, which the tree now holds.
  Mot* porteur = d->premierMot && d->premierMot->DonneMotTransfert() == this ? d->premierMot : this;
  // The carrier has to be chosen before this call, since the move empties d.
  return porteur->ConserveDetection(liste, std::move(d));
}

// Lexical findings go to list 0 and their actions get no tree node.
OccurrenceDetection* Mot::EnregistreDetectionLexicale(std::unique_ptr<OccurrenceDetection> d) {
  return EnregistreDetection(0, std::move(d), nullptr);
}

OccurrenceDetection* Mot::EnregistreDetectionArbre(std::unique_ptr<OccurrenceDetection> d, Maman* maman) {
  return EnregistreDetection(1, std::move(d), maman);
}

// ---- Raising --------------------------------------------------------------

bool Mot::AjouteDetectionPourMot(FabriqueTypeDeDetection fabrique, Mot* autre, std::uint8_t valeur) {
  return AjouteDetectionAvecDonnee(fabrique, nullptr, nullptr, autre, valeur);
}

// True means that the occurrence was built, its actions succeeded and it was kept. Without an
// installed creation service nothing is raised and the answer is false.
bool Mot::AjouteDetectionAvecDonnee(FabriqueTypeDeDetection fabrique, void* donnee, Maman* maman, Mot* autre,
                                    std::uint8_t valeur) {
  if (!Services().creeOccurrence) return false;
  auto d = Services().creeOccurrence(this, this, fabrique, valeur, donnee);
  // Set before recording, because the actions run inside EnregistreDetectionArbre.
  d->motReferent = autre;
  return EnregistreDetectionArbre(std::move(d), maman) != nullptr;
}

bool Mot::AjouteDetectionEntreMots(Mot* mot, FabriqueTypeDeDetection fabrique, Mot* autre, std::uint8_t valeur) {
  if (!Services().creeOccurrence) return false;
  // The span must run from left to right whichever word raises the detection. If this reading
  // starts at 5 and mot at 9, the span is this to mot; if mot starts at 3, it is mot to this. With
  // a null mot both ends are this reading.
  Mot* premier = (!mot || DonneDebut() < mot->DonneDebut()) ? this : mot;
  Mot* dernier = premier == this ? (mot ? mot : this) : this;
  auto d = Services().creeOccurrence(premier, dernier, fabrique, valeur, nullptr);
  d->motReferent = autre;
  // The occurrence is stored on this reading even when mot is the first word of the span, unless
  // the transfer rule of EnregistreDetection applies.
  return EnregistreDetection(1, std::move(d), nullptr) != nullptr;
}

bool Mot::AjouteDetectionPourNoeud(FabriqueTypeDeDetection fabrique, SArbre* noeud, std::uint8_t valeur) {
  if (!Services().creeOccurrence) return false;
  auto d = Services().creeOccurrence(this, this, fabrique, valeur, nullptr);
  // The node is attached through a service; if that service is not installed, the detection is
  // still raised, without its node.
  if (Services().metsNoeudReferentTel) Services().metsNoeudReferentTel(*d, noeud);
  return EnregistreDetectionArbre(std::move(d), nullptr) != nullptr;
}

bool Mot::AjouteDetectionAvecDrapeaux(FabriqueTypeDeDetection fabrique, std::uint8_t valeur, std::uint32_t drapeaux,
                                      void* donnee) {
  if (!Services().creeOccurrence) return false;
  auto d = Services().creeOccurrence(this, this, fabrique, valeur, donnee);
  // The flags are added to those the occurrence was created with, and before recording, so that
  // the actions already see them.
  d->etat |= drapeaux;
  return EnregistreDetectionLexicale(std::move(d)) != nullptr;
}

// Ready-made messages go straight to ConserveDetection: no action is run and no transfer to
// another reading is considered, unlike the detections raised from a factory.
void Mot::AjouteMessage(int liste, ResultatMessage&& message) {
  ConserveDetection(liste, std::make_unique<OccurrenceMessage>(this, this, std::move(message)));
}

void Mot::AjouteMessageEntreMots(Mot* mot, int liste, ResultatMessage&& message) {
  Mot* premier = (!mot || DonneDebut() < mot->DonneDebut()) ? this : mot;
  Mot* dernier = premier == this ? (mot ? mot : this) : this;
  ConserveDetection(liste, std::make_unique<OccurrenceMessage>(premier, dernier, std::move(message)));
}

void Mot::AjouteMessageComplet(std::uint16_t nature, std::uint32_t niveau, std::uint16_t typeErreur,
                               typContexte& contexte, std::int32_t article, IdPrisme prisme, IdReglage reglage,
                               TypeSuggestion suggestion) {
  // Raw aligned storage in which RemplisResultatMessage puts the result. The compiler does not
  // destroy an object living in such bytes, hence the explicit destructor call once the content
  // has been moved out.
  alignas(ResultatMessage) unsigned char place[sizeof(ResultatMessage)];
  ResultatMessage* r = RemplisResultatMessage(reinterpret_cast<ResultatMessage*>(place), nature, niveau, typeErreur,
                                              contexte, article, prisme, reglage, std::move(suggestion));
  AjouteMessage(1, std::move(*r));
  r->~ResultatMessage();
}

void Mot::AjouteMessageSimple(std::uint16_t nature, std::uint32_t niveau, std::uint16_t typeErreur,
                              typContexte& contexte, std::int32_t article, IdReglage reglage) {
  // Messages of nature 32 are dropped for a reading with lexical trait 23, and for category 188
  // when it has an associated word.
  if (nature == 32 && (ATraitLexical23() || (categorie_ == 188 && motAssocie_))) return;
  // The origin is checked on this reading and also on the one it was transferred to; either one is
  // enough to silence the message.
  if (EstOrigine10Ou11() || (motTransfert_ && motTransfert_->EstOrigine10Ou11())) return;
  AjouteMessageComplet(nature, niveau, typeErreur, contexte, article, IdPrisme{ePrismeFR::SansPrisme}, reglage,
                       kSansSuggestion);
}

void Mot::AjouteAlertePerso(std::shared_ptr<AlertePerso> alerte, Mot* autre, const kdt::ChaineN& suggestion) {
  if (!alerte) return;
  // Sort 1 gives level 1, type 380 and the prism of alerts. Sort 2 gives level 2, type 381 and the
  // prism of errors. Another sort gives level 2 with type 380 and the prism of errors.
  const int k = alerte->DonneSorte();
  typContexte c;
  c.AjouteChaine(alerte->DonneMessageHTML());
  alignas(ResultatMessage) unsigned char place[sizeof(ResultatMessage)];
  ResultatMessage* r =
      RemplisResultatMessage(reinterpret_cast<ResultatMessage*>(place), 71, k == 1 ? 1 : 2, k == 2 ? 381 : 380, c, 0,
                             IdPrisme(k == 1 ? ePrismeFR::AlertesPersonnelles : ePrismeFR::ErreursPersonnelles),
                             IdReglage(), TypeSuggestion{suggestion, 0});
  // The pointer is moved only now, after its sort and its text have been read; alerte is null from
  // here on.
  r->alertePerso = std::move(alerte);
  // The two ends are not sorted here as they are in AjouteMessageEntreMots, so autre is taken as
  // the last word wherever it stands.
  ConserveDetection(1, std::make_unique<OccurrenceMessage>(this, autre ? autre : this, std::move(*r)));
  r->~ResultatMessage();
}

// Looks at the tree findings only; the same type raised in the lexical list does not count.
bool Mot::ATypeErreurDansArbre(std::uint16_t typeErreur) const {
  for (const auto& d : detections_[1])
    if (d->message.typeErreur == typeErreur) return true;
  return false;
}

// Counts over both lists the findings that are not refused and whose setting is active in the
// personal context. With erreursSeulement, only those of level 2 are considered.
unsigned Mot::CompteDetectionsActives(bool erreursSeulement) const {
  unsigned n = 0;
  for (const auto& liste : detections_)
    for (const auto& d : liste) {
      if ((erreursSeulement && d->message.niveau != 2) || (d->etat & EtatRefuse)) continue;
      if (EstActiveSelonReglagesLinguistiques(d->message.reglage, contextePerso_)) ++n;
    }
  return n;
}

// ---- Messages -------------------------------------------------------------

void Mot::CalculeMessages(Maman* maman) {
  // Flags are only added here, never cleared, so they sum up the messages of both lists.
  // EstNatureSupplantee reads them and gives a full answer only once this pass is done.
  for (int liste = 0; liste < 2; ++liste) {
    for (auto& d : detections_[liste]) {
      const ResultatMessage& m = d->CalculeMessage(maman, true);
      // A finding without text shows nothing to the user, so it must not supplant another one
      // either.
      if (m.texte.EstVide()) continue;
      // Applies when the occurrence starts on another word that ends exactly where this reading
      // begins. The flag then goes to that earlier word, not to this one.
      if (Mot* p = d->premierMot; p && p != this && p->DonneFin() == DonneDebut()) {
        const bool marque = (((drapeauxMorpho_ >> 4) & 1) && !((drapeauxAccord_ >> 4) & 1)) || (d->etat & 0x2) ||
                            ATraitLexical8() || (((drapeauxMorpho_ >> 1) & 1) && !ATraitLexical17());
        if (marque) p->drapeauxMessages_ |= 0x10000;
      }
      std::uint32_t& f = drapeauxMessages_;
      // Shared end of natures 25, 26, 60 and 67. Only 25 adds 0x1000, and it adds 0x20 as well
      // when bit 2 differs between the current and the committed flags.
      const auto queueCommune = [&](std::uint16_t n) {
        if (EstMotFixe(MotFixeQuiPronRel) && EstOrigineEntre1Et5(false)) f |= 0x20;
        if (n == 25) {
          f |= 0x1000;
          if (((drapeauxAccord_ >> 2) & 1) != ((drapeauxMorpho_ >> 2) & 1)) f |= 0x20;
        }
      };
      // Each nature raises the bits that EstNatureSupplantee later tests for weaker natures. For
      // example, 7 sets 0x40, which supplants 6, and 14 sets 0x100, which supplants 13. A new bit
      // has to be handled in both switches.
      switch (m.nature) {
        case 7:
          f |= 0x40;
          break;
        case 12:
        case 30:
        case 54:
        case 76:
          f |= 0x20;
          break;
        case 14:
          f |= 0x100;
          break;
        case 22:
          f |= 0x80;
          if (liste == 1 && m.niveau == 2) f |= 0x2000;
          break;
        case 25:
        case 26:
        case 67:
          f |= 0x1F;
          queueCommune(m.nature);
          break;
        case 60:
          // For these four categories nature 60 supplants nothing through the low five bits, but
          // the shared end still applies.
          if (categorie_ != 151 && categorie_ != 205 && categorie_ != 208 && categorie_ != 51) f |= 0x1F;
          queueCommune(m.nature);
          break;
        case 43:
        case 44:
        case 47:
        case 63:
        case 64:
          // The mark goes on the occurrence, not on the reading: CreeErreurs turns it into
          // attribute 0x200. One matching finding in the tree list of the linked word is enough.
          if (Mot* lie = d->motReferent) {
            for (const auto& e : lie->detections_[1])
              if (EstReglagePronomProtagoniste(e->message.reglage)) {
                d->etat |= EtatErreurDrapeau200;
                break;
              }
          }
          break;
        case 50:
        case 69:
          f |= 0x1000;
          break;
        case 52:
          f |= 0x800;
          break;
        case 58:
          // 0x1E leaves bit 0x1 clear, and nature 58 is supplanted by that very bit: these types
          // therefore do not supplant their own nature.
          if (m.typeErreur == 131 || m.typeErreur == 147 || m.typeErreur == 148 || m.typeErreur == 149) f |= 0x1E;
          break;
        case 71:
          if (Services().sorteCorrectionDuType) {
            const std::uint8_t s = Services().sorteCorrectionDuType(m.typeErreur);
            if (s == 1 || s == 4) f |= 0x8000;
          }
          break;
        case 74:
          f |= 0x4000;
          break;
        case 75:
          if (liste == 1) f |= 0x10000;
          break;
        case 81:
          f |= 0x200;
          break;
        case 91:
          f |= 0x400;
          break;
        default:
          break;
      }
      // Depends on the error type alone, whatever the nature, so it stays outside the switch.
      if (m.typeErreur == 243) f |= 0x20000;
    }
  }
}

bool Mot::EstNatureSupplantee(std::uint16_t n) const {
  const std::uint32_t f = drapeauxMessages_;
  switch (n) {
    case 2:
    case 47:
      // Either of the two bits is enough here, whereas natures 59 and 66 need both bits of their
      // mask. With flags 0x10 alone, nature 2 is supplanted but 66 is not.
      return f & 0x18;
    case 6:
      return f & 0x40;
    case 13:
      return f & 0x100;
    case 23:
      return f & 0x80;
    case 24:
    case 49:
    case 68:
      return f & 0x1000;
    case 30:
      return f & 0x8000;
    case 32:
      return f & 0x20;
    case 43:
    case 45:
      return f & 0x8;
    case 51:
      return f & 0x800;
    case 57:
    case 63:
      return f & 0x10;
    case 58:
      return f & 0x1;
    case 59:
      return (f & 0x3) == 0x3;
    case 66:
      return (f & 0x14) == 0x14;
    case 72:
      return f & 0x4;
    case 73:
      return f & 0x4000;
    case 80:
      return f & 0x200;
    default:
      return false;
  }
}

bool Mot::EstAutonymeOuLocutionEtrangere() const {
  if (EstAutonyme(true)) return true;
  // The style is read at the start of the reading, so one without a sentence fails this second
  // test.
  return (ATrait(3834) || ATrait(3900)) && phrase_ && (phrase_->DonneAttributsStyle(debut_) & 1);
}

bool Mot::EstSeulementChangementDeGraphie() const {
  if (EstVerbe()) return false;
  const auto bit = [](std::uint32_t d, int n) { return ((d >> n) & 1) != 0; };
  const std::uint32_t a = drapeauxAccord_, m = drapeauxMorpho_;
  // Exactly one of bits 28 and 29 is committed and exactly the other one is current. A reading
  // with both bits, or neither, on one side is not a swap.
  const bool bascule = (bit(a, 29) && !bit(a, 28) && bit(m, 28) && !bit(m, 29)) ||
                       (bit(a, 28) && !bit(a, 29) && bit(m, 29) && !bit(m, 28));
  return bascule && DonneNombreSelonDictionnaire() == 3;
}

bool Mot::EstErreurSansObjet(std::uint16_t t) const {
  const bool autonyme = EstAutonymeOuLocutionEtrangere();
  const std::uint32_t m = drapeauxMorpho_, a = drapeauxAccord_;
  // Only a gained bit counts as a change. From committed 1 to current 3, 3 & ~1 = 2 and the number
  // has changed; from committed 3 to current 1, 1 & ~3 = 0 and it has not.
  const bool nombreChange = Change(Nombre(m), Nombre(a)), genreChange = Change(Genre(m), Genre(a));
  // The groups of types overlap on purpose of the tests: a type that passes this one may still be
  // caught below. Type 32 with committed and current number 2 shows no change here, yet answers
  // true at the test for 32, 36 and 38.
  if ((t >= 28 && t <= 32) || (t >= 34 && t <= 42) || t == 74 || t == 75)
    if (autonyme || nombreChange) return true;
  if ((t >= 16 && t <= 18) || (t >= 20 && t <= 26) || t == 409 || t == 410)
    if (autonyme || genreChange) return true;
  if (t == 32 || t == 36 || t == 38)
    if (autonyme || Nombre(m) == 2 || Nombre(m) == 3) return true;
  if (t == 34 || t == 35 || t == 37 || (t >= 39 && t <= 42))
    if (autonyme || Nombre(m) == 1 || Nombre(m) == 3) return true;
  if (t == 29 && (autonyme || Nombre(m) == 3)) return true;
  return false;
}

// ---- Errors ---------------------------------------------------------------

std::uint16_t Mot::PreciseTypeErreur(OccurrenceDetection& occurrence, ContexteAnalyse* contexte, Maman* maman,
                                     std::uint16_t t, std::int32_t niveau) const {
  switch (t) {
    case 56:
    case 68:
    case 69:
    case 70:
    case 73: {
      // What the corrections of the tree changed, as the filter judges it.
      Mot* moi = const_cast<Mot*>(this);
      // The filter is asked twice about the same occurrence, as nature 43 for the gender and as
      // nature 63 for the number.
      const bool genre = moi->AccepteDetection(occurrence, contexte, 43, 73, niveau, 1, maman);
      const bool nombre = moi->AccepteDetection(occurrence, contexte, 63, 73, niveau, 1, maman);
      // Values become offsets: 1 gives 0, 2 gives 1, and 3, both values, gives 2. An absent value
      // counts as 0 so that the subtraction cannot wrap around.
      const unsigned n = DonneNombre() ? DonneNombre() - 1u : 0u;
      const unsigned g = (categorie_ == 151 || categorie_ == 206 || !DonneGenre()) ? 0u : DonneGenre() - 1u;
      // A number or gender of both values names no single type: kept as it is.
      if ((nombre && n > 1) || (genre && g > 1)) return t;
      // Number and gender together give 7 to 10: number 2 with gender 2 has n = 1 and g = 1, hence
      // 7 + 2 + 1 = 10. Category 53 with morphological bit 0 keeps the number alone, 5 or 6.
      if (nombre && genre)
        return static_cast<std::uint16_t>((BitMorpho(0) && categorie_ == 53) ? 5 + n : 7 + 2 * n + g);
      if (nombre) return static_cast<std::uint16_t>(5 + n);
      if (genre) return static_cast<std::uint16_t>(3 + g);
      return t;
    }
    case 16:
    case 17:
    case 22:
      return DonneGenre() == 1 ? 3 : 4;
    case 28:
    case 42:
      return DonneNombre() == 1 ? 5 : 6;
    case 44:
    case 45: {
      const unsigned p = DonnePersonnes();
      // The persons are compared as a whole value, so a reading that holds several of them falls
      // to 15.
      return p == 4 ? 13 : p == 2 ? 14 : 15;
    }
    case 46: {
      const unsigned m = DonneModes();
      return m == 16 ? 11 : m == 64 ? 12 : 46;
    }
    default:
      return t;
  }
}

kdt::ChaineN RemplaceRenvoisParMots(const kdt::ChaineN& texte, const std::vector<Mot*>& mots) {
  kdt::ChaineN sortie(u"");
  std::size_t suivant = 0;
  for (std::size_t i = 0; i < texte.Longueur(); ++i) {
    const char16_t c = texte[i];
    // A mark in last position has no code after it and is copied like an ordinary character.
    if (c != u'\u0007' || i + 1 >= texte.Longueur()) {
      sortie.AjouteFin(c);
      continue;
    }
    const std::uint16_t code = texte[++i];
    typContexteDirect rendu;
    // References are matched to words by rank: the second mark takes mots[1], whatever its code.
    // Past the end of the list the pending word is null.
    rendu.MetsMotEnAttente(suivant < mots.size() ? mots[suivant] : nullptr);
    ++suivant;
    rendu.RendsMotEnAttente(code);
    sortie.AjouteFin(rendu.texte);
  }
  return sortie;
}

void Mot::CreeErreurs(ContexteAnalyse* contexte, Tas* tas, bool marque, Maman* maman, ListeErreursMot* erreurs) {
  if (!erreurs || !Services().creeErreur) return;
  for (int liste = 0; liste < 2; ++liste) {
    for (auto& d : detections_[liste]) {
      const ResultatMessage& m = d->message;
      if (m.typeErreur == 0 || m.texte.EstVide()) continue;
      // This comes before the acceptance test: a marking action empties the entries gathered so
      // far even if its own finding is then refused.
      if (d->etat & EtatActionDeMarquage) erreurs->clear();
      if (!d->EstAcceptee(contexte, this, liste, maman)) continue;
      kdt::ChaineN texte = RemplaceRenvoisParMots(m.texte, m.motsReferences);
      const std::uint16_t type =
          PreciseTypeErreur(*d, contexte, maman, m.typeErreur, static_cast<std::int32_t>(m.niveau));
      TypeSuggestion suggestion = m.suggestion;
      // A suggestion is made up only for level 0 messages that bring none. It rests on the
      // original type, not on the refined one.
      if (suggestion.EstVide() && m.niveau == 0 && Services().sousTitreDuType) {
        const std::uint16_t s = Services().sousTitreDuType(m.typeErreur);
        const kdt::ChaineN& forme = DonneChaine();
        if (s == 174 && !forme.EstVide() && kdt::UniCaractere::EstMajuscule(forme[0])) {
          kdt::ChaineN f = forme;
          suggestion = TypeSuggestion{f.Minusculise(), 0};
        } else if (s == 170 && !forme.EstVide()) {
          kdt::ChaineN minuscules = forme;
          minuscules.Minusculise();
          // A capital is proposed only for a form written wholly in small letters; one with a
          // capital anywhere is left without suggestion.
          if (minuscules == forme) suggestion = TypeSuggestion{minuscules.MajusculisePremiereLettre(), 0};
        }
      }
      std::uint16_t attributs = 0;
      if (EstDrapeau8()) attributs |= 0x1;
      if (marque) attributs |= 0x2;
      if ((d->etat & EtatErreurDrapeau200) || EstReglagePronomProtagoniste(m.reglage)) attributs |= 0x200;
      const IdPrisme prisme = m.prisme == IdPrisme(ePrismeFR::SansPrisme) ? IdPrisme{} : m.prisme;
      // The three dictionary keys are worked out only when the article is a dictionary link;
      // otherwise the error receives a null pointer for them.
      const bool lienDico = ArborescenceGuide::EstLienDico(m.article);
      LiensDicoErreur liens;
      if (lienDico) {
        IdentificateurMotUniversel id;
        DonneIdentificateurUniversel(id);
        liens[0] = id.FragmentEncoday();
        DonneClePrimaire(liens[1], 1);
        DonneClePrimaire(liens[2], 3);
      }
      const std::uint32_t numero = Services().numero ? Services().numero(d->typeDeDetection) : 0;
      ErrInfoImpl* e = Services().creeErreur(
          tas, type, static_cast<std::uint16_t>(m.niveau), std::move(texte), m.article, std::move(suggestion), prisme,
          m.reglage, AttributsGen{attributs}, lienDico ? &liens : nullptr, m.alertePerso,
          static_cast<std::uint16_t>(numero), d->nomDetection);
      // The entry borrows the occurrence, which stays owned by detections_. Its bounds are those
      // of the whole span, with this reading standing in for a missing end.
      EntreeErreurMot entree{d.get(), e, d->premierMot ? d->premierMot->DonneDebut() : DonneDebut(),
                             d->dernierMot ? d->dernierMot->DonneFin() : DonneFin()};
      // Findings above level 0 go to the front, so the last one comes first, and the others keep
      // their order at the back. Levels 0, 1, 0, 2 for a, b, c, d give d, b, a, c.
      if (m.niveau > 0)
        erreurs->insert(erreurs->begin(), entree);
      else
        erreurs->push_back(entree);
    }
  }
}

// The written form takes its missing «ne» (DonneChaineComposee reads trait 7).
void Mot::MarqueNeManquant() { MetsTraitLexical7(true); }
