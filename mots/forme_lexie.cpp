#include "mots/forme_lexie.h"

#include <bitset>
#include <initializer_list>

#include "dico/formes/lectures_valeurs.h"
#include "constantes/no_mot_fixe.h"
#include "constantes/table_mots_fixes.h"

std::uint8_t OctetGenreNombreMot(const rdico::InfoFormeDicoFrancais& forme) {
  return forme.InfoMot ? forme.InfoMot->GenreNombre : 0;
}

std::uint8_t ClasseDeForme(const rdico::InfoFormeDicoFrancais& forme) { return forme.IndicateurA; }

ValeurTrait ValeurComplete(const rdico::InfoFormeDicoFrancais& forme, const rdico::EntreeAttribut& entree) {
  if (entree.Decalage == 0 || !forme.InfoMot || !forme.InfoMot->Lecteur) return entree.Valeur;
  rdico::EntreeAttribut copie = entree;
  forme.InfoMot->Lecteur->LisValeurDifferee(copie);
  return std::move(copie.Valeur);
}

std::uint8_t PoidsDeValeur(std::uint16_t code, const ValeurTrait& valeur) { return DonnePoidsAttribut(code, valeur); }

std::int32_t ValeurEntiereDeValeur(std::uint16_t code, const ValeurTrait& valeur) {
  return DonneValeurEntiereAttribut(code, valeur);
}

kdt::ChaineN TexteDeValeur(const ValeurTrait& valeur) {
  switch (valeur.Genre()) {
    case ValeurTrait::kTexte:
      return valeur.ValeurTexte();
    case ValeurTrait::kListe: {
      kdt::ChaineN texte("");
      for (const ValeurTrait::Entree& e : valeur.Entrees()) {
        if (!texte.EstVide()) texte.AjouteFin(char16_t(11));
        texte += e.texte;
      }
      return texte;
    }
    default:
      return kdt::ChaineN();
  }
}

bool AttributFormeContient(rdico::InfoFormeDicoFrancais& forme, std::uint16_t attribut, std::uint16_t valeur) {
  ValeurTrait v;
  return forme.TrouveAttribut(attribut, &v) && v.ContientCode(valeur);
}

bool EstFormeDeGenreParticulier(const rdico::InfoFormeDicoFrancais& forme) {
  return forme.InfoMot && (forme.InfoMot->Info & 0x400);
}

namespace {

// A set of attribute codes, one bit a code.
using CodesAttributs = std::bitset<1u << 15>;
CodesAttributs Codes(std::initializer_list<std::uint16_t> codes) {
  CodesAttributs r;
  for (std::uint16_t c : codes) r.set(c & 0x7FFF);
  return r;
}

// Whether the form holds an attribute of `codes` where TrouveAttribut looks:
// its own list, its word's common list, the list of its variant. One walk of
// the lists instead of a look-up per code.
bool AUnAttributParmi(const rdico::InfoFormeDicoFrancais& forme, const CodesAttributs& codes) {
  auto dans = [&](const rdico::ListeAttributs& liste) {
    for (const rdico::EntreeAttribut& e : liste)
      if (codes.test(e.Code & 0x7FFF)) return true;
    return false;
  };
  if (dans(forme.Attributs)) return true;
  if (!forme.InfoMot) return false;
  const rdico::InfoMotDicoFrancais& mot = *forme.InfoMot;
  return dans(mot.Attributs) ||
         (forme.NoVariante < mot.AttributsParVariante.size() && dans(mot.AttributsParVariante[forme.NoVariante]));
}

}  // namespace

bool ATraitsMajuscule(rdico::InfoFormeDicoFrancais& forme) {
  static const CodesAttributs kCodes = Codes({306, 304, 3180, 303, 3183, 3958, 3182, 3181, 1172, 1318, 3725, 3892});
  return AUnAttributParmi(forme, kCodes);
}

bool EstLocutionForme(const rdico::InfoFormeDicoFrancais& forme) {
  return forme.InfoMot && (forme.InfoMot->Info & 0x400) && !(forme.InfoMot->Info & 0x4);
}

bool ATraitRegionalForme(rdico::InfoFormeDicoFrancais& forme) {
  static const CodesAttributs kCodes = Codes({105, 4289, 3167, 3168, 106, 3166, 107, 108});
  return AUnAttributParmi(forme, kCodes);
}

namespace {
const rdico::typFlexionRegion* TrouveFlexion(const rdico::InfoFormeDicoFrancais& forme, std::uint8_t flexion) {
  for (const rdico::typFlexionRegion& f : forme.NosFlexions) {
    if (f.NoFlexion == 255) break;
    if (f.NoFlexion == flexion) return &f;
  }
  return nullptr;
}
}  // namespace

bool FormeAFlexion(const rdico::InfoFormeDicoFrancais& forme, std::uint8_t flexion) {
  return TrouveFlexion(forme, flexion) != nullptr;
}

std::int32_t GroupeDeFlexion(const rdico::InfoFormeDicoFrancais& forme, std::uint8_t flexion) {
  const rdico::typFlexionRegion* f = TrouveFlexion(forme, flexion);
  return f ? f->Groupe : 0;
}

std::int32_t RegionsDeFlexion(const rdico::InfoFormeDicoFrancais& forme, std::uint8_t flexion) {
  const rdico::typFlexionRegion* f = TrouveFlexion(forme, flexion);
  return f ? f->Regions : 0;
}

bool AParticipePasseForme(const rdico::InfoFormeDicoFrancais& forme) {
  for (std::uint8_t n : {65, 67, 66, 68})
    if (FormeAFlexion(forme, n)) return true;
  return false;
}

bool EstPronominalParticulierForme(rdico::InfoFormeDicoFrancais& forme, bool reciprocite) {
  if (forme.TrouveAttribut(2671, nullptr) && forme.TrouveAttribut(1453, nullptr)) return true;
  return reciprocite && forme.TrouveAttribut(2066, nullptr) && !forme.TrouveAttribut(2065, nullptr);
}

bool EstCategoriePourArticleForme(rdico::InfoFormeDicoFrancais& forme, bool) {
  switch (forme.NoCateg()) {
    case 45:
    case 51:
    case 208:
    case 151:
    case 205:
    case 35:
    case 38:
    case 68:
    case 131:
    case 132:
    case 133:
      return true;
    case 75:
      return forme.TrouveAttribut(1221, nullptr);
    case 129:
      return forme.NoMot != 91611 && forme.NoMot != 91616;
    case 109:
      return forme.NoMot == static_cast<std::uint32_t>(DonneNoMotPourMotFixe(MotFixeSoi));
    default:
      return false;
  }
}
