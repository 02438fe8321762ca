// What a node reads of its dictionary attributes' values: its inflection
// information (and a dictionary form's through it), a construction's text
// and record, a descriptor's value for a kind, the emptiness of
// cross-reference attributes, and the derived reading of a verb. The node's
// attribute record comes first, then the word.
#include "analyse/sarbre.h"
#include "constantes/codes_composes.h"
#include "constantes/ensembles_codes.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "dico/formes/lectures_valeurs.h"
#include "mots/lexie.h"
#include "mots/mot.h"

namespace {

// The display text of a value, items joined with the separators of kind 5.
bool TexteAfficheVide(SArbre* n, const ValeurAttribut& v, std::int32_t code) {
  kdt::ChaineN texte;
  DonneChaineValeurAttribut(texte, n->DonneContextePerso(), v, static_cast<std::uint16_t>(code), 5, false, nullptr,
                            false, false);
  return texte.EstVide();
}

// A cross-reference attribute whose value carries sub-code 1355 or not, as
// `marque` asks; `vide` gets the emptiness of its text.
bool ATraitRenvoi(SArbre* n, std::int32_t code, bool marque, bool* vide) {
  if (code < 0 || code > 0xFFFF || DonneIndexTraitOffensant(static_cast<std::uint16_t>(code)) < 0) return false;
  ValeurAttribut v;
  if (!n->ATrait(code, &v) || v.ContientCode(1355) != marque) return false;
  if (vide) *vide = TexteAfficheVide(n, v, code) || n->ATrait(1423);
  return true;
}

// The first descriptor of the record that matches `code` (a composite code
// split into its two codes), its value in `v`.
bool DescripteurDuRecord(const AttributsNoeud& record, std::uint16_t code, ValeurAttribut* v) {
  std::uint16_t code1 = 0, code2 = code;
  if (code >= kPremierCodeCompose && code <= kDernierCodeCompose) DecomposeCodeCompose(code, code1, code2);
  for (const DescripteurSemantique& d : record.descripteurs)
    if (CorrespondDescripteur(d, code1, code2, v, false)) return true;
  return false;
}

}  // namespace

bool SArbre::AInfoFlexionSauf(std::uint16_t code, bool option, std::uint16_t exclue) {
  if ((code == 1783 || code == 1645) && mot && mot->EstCategorie(83)) return true;
  // Without a record of its own the node answers with its head word's
  // descriptors, through the class hierarchy as well.
  const std::vector<DescripteurSemantique>* liste = nullptr;
  if (attributs && !attributs->descripteurs.empty())
    liste = &attributs->descripteurs;
  else if (mot && mot->DonneLexie())
    liste = &mot->DonneLexie()->Descripteurs();
  if (!liste) return false;
  std::uint16_t relation = 0, classe = code;
  if (code >= kPremierCodeCompose && code <= kDernierCodeCompose) DecomposeCodeCompose(code, relation, classe);
  for (const DescripteurSemantique& d : *liste)
    if (d.EstValide(option) && d.Code2 != exclue && rdico::EstCompatibleSemantiquement(d.Code1, d.Code2, relation, classe))
      return true;
  return false;
}

bool SArbre::AInfoFlexionDeForme(const rdico::InfoFormeDicoFrancais& forme) {
  const rdico::InfoMotDicoFrancais* infoMot = forme.InfoMot.get();
  const rdico::ListeDescripteurs& liste =
      !forme.Descripteurs.empty() || !infoMot ? forme.Descripteurs : infoMot->Descripteurs;
  for (const DescripteurSemantique& d : liste) {
    if (!d.EstValide(false)) continue;
    const std::uint16_t code = d.Code1 ? CalculeCodeCompose(d.Code1, d.Code2) : d.Code2;
    if (code && AInfoFlexionSauf(code, false, 0)) return true;
  }
  return false;
}

bool SArbre::AInfoFlexion(std::uint16_t code) {
  if (!attributs || attributs->descripteurs.empty()) return mot && mot->DonneInfoFlexion(code);
  return DescripteurDuRecord(*attributs, code, nullptr);
}

void SArbre::DonneValeurTraitChaine(std::int32_t code, kdt::ChaineN* texte, ConstructionValeurTrait* record) {
  kdt::ChaineN t("");
  ConstructionValeurTrait r;
  ValeurAttribut v;
  if (ATrait(code, &v)) v.DonneConstruction(static_cast<std::uint16_t>(code), t, r);
  if (texte) *texte = std::move(t);
  if (record) *record = r;
}

std::uint16_t SArbre::DonneValeurAttributCompose(std::uint16_t code, std::uint16_t codeAttribut) {
  if (!EstTraitAvecDescripteur(code) || (codeAttribut != 2903 && codeAttribut != 2311 && codeAttribut != 2312))
    return 0;
  if (!mot || mot->ADrapeauLexie()) return 0;
  if (!attributs || attributs->descripteurs.empty()) {
    Lexie* l = mot->DonneLexie();
    return l ? static_cast<std::uint16_t>(l->DonneValeurDescripteurCompose(code, codeAttribut, false)) : 0;
  }
  ValeurAttribut v;
  return DescripteurDuRecord(*attributs, code, &v)
             ? static_cast<std::uint16_t>(Lexie::ValeurDescripteurPour(codeAttribut, v))
             : 0;
}

bool SArbre::ATraitRenvoiVide(std::int32_t code, bool* vide) { return ATraitRenvoi(this, code, true, vide); }

bool SArbre::ATraitRenvoiVideVrai(std::int32_t code) {
  bool vide = true;
  return ATraitRenvoiVide(code, &vide) && vide;
}

bool SArbre::ATraitRenvoiSansMarque(std::int32_t code, bool* vide) { return ATraitRenvoi(this, code, false, vide); }

bool SArbre::ATraitRenvoiAbsent() {
  if (ATrait(166)) return true;
  for (std::int32_t code : {307, 308, 309, 4067}) {
    ValeurAttribut v;
    if (ATrait(code, &v) && TexteAfficheVide(this, v, code)) return true;
  }
  return false;
}

bool SArbre::AFormeVerbaleDerivee() {
  const auto* verbe = EstVerbe() ? dynamic_cast<const Mot_Verbe*>(mot) : nullptr;
  return verbe && verbe->DonneFormeDerivee();
}
