// Form filters of the dictionary searches: the dictionary kind's rule and the
// search options' exclusions.
#include "dico/formes/categories_formes.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "reglages/services_reglages.h"

namespace rdico {

namespace {

// NoCateg value tested as the verb category both in the shared tests and in the option that drops
// conjugated forms.
constexpr std::uint16_t kCategVerbe = 151;

// A locution: word bit 10 without word bit 2.

bool QueFlexions72A74(const InfoFormeDicoFrancais& f) {
  // A record numbered 255 ends the list early. Inflections 72 and 73 alone give true, 63 and 72
  // give false, and a list without records gives true.
  for (const auto& r : f.NosFlexions) {
    if (r.NoFlexion == 255) break;
    if (r.NoFlexion < 72 || r.NoFlexion > 74) return false;
  }
  return true;
}

// Tests shared by kinds 0, 1, 3 and 5.
bool TestsCommuns(const InfoFormeDicoFrancais& f, bool censure, bool dropBit0) {
  const std::uint16_t c = f.InfoMot->NoCateg;
  if (censure && f.EstInfoMotBit(6)) return false;
  // The mask covers bits 3 and 15; either one set is enough to reject the form.
  if (f.InfoMot->Info & 0x8008) return false;
  if (f.Info & 0x400) return false;
  if (c == 38) return false;
  // A word of category 43 stays only if it carries attribute 1266 or the form has inflection 17.
  if (c == 43 && !f.InfoMot->TrouveAttribut(1266, nullptr) && !f.ContientFlexion(17)) return false;
  if (dropBit0 && f.EstInfoMotBit(0)) return false;
  // A verb form needs at least one inflection outside 72 to 74 to be kept.
  if (c == kCategVerbe && (f.NbFlexions() == 0 || QueFlexions72A74(f))) return false;
  return true;
}

// Word bit 17 rejects whatever the region; attribute 3167 makes the answer depend on the context's
// region.
bool TestsFinaux(const InfoFormeDicoFrancais& f, const ContextePerso* contexte) {
  if (f.EstInfoMotBit(17)) return false;
  if (!f.InfoMot->TrouveAttribut(3167, nullptr)) return true;
  return EstRegionQuebecCanada(contexte);
}

}  // namespace

bool InfoFormeDicoFrancais::EstRetenuParOptions(const ContextePerso* contexte, int k,
                                                const OptionsRechercheDico& options,
                                                const kdt::ChaineN& requete) const {
  static const kdt::ChaineN kEte("ete");
  // Tested before the switch, so these exclusions hold even for kind 2, which accepts everything
  // else. Word 95297 is dropped only for this exact spelling with bit 10 of Info set.
  if (NoMot == 178363 || (NoMot == 95297 && Forme == kEte && (Info & 0x400))) return false;
  const bool censure = options.Active(AvecCensure);
  switch (k) {
    case 2:
      return true;
    case 4: {
      if (!EstInfoMotBit1EtInfoBit13() &&
          !(options.Active(AvecAdjPPDicoDefSlmt) && InfoMot->TrouveAttribut(987, nullptr)))
        return false;
      if (EstInfoMotBit(17)) return false;
      // The two category exclusions below apply only when IndicateurB is not zero.
      if (IndicateurB == 0) return true;
      const std::uint16_t c = InfoMot->NoCateg;
      return !EstCategorieNominaleOuAssimilee(c) && !EstCategorieExclueAdjPP(c);
    }
    case 5:
      return TestsCommuns(*this, censure, false) && TestsFinaux(*this, contexte);
    case 3:
      return EstInfoMotMasque2000004OuBits9Et10() && TestsCommuns(*this, censure, false) &&
             TestsFinaux(*this, contexte);
    case 1:
      if (!EstInfoMotMasque2000404()) return false;
      // Kind 1 lets a form with word bit 6 through when it is exactly the text searched for. The
      // shared tests therefore get false for censure, or they would reject it again.
      if (censure && EstInfoMotBit(6) && !(Forme == requete)) return false;
      return TestsCommuns(*this, false, false) && TestsFinaux(*this, contexte);
    case 0:
      return EstInfoMotMasque2000404() && TestsCommuns(*this, censure, true) && TestsFinaux(*this, contexte);
    default:
      return false;
  }
}

bool InfoFormeDicoFrancais::EstRetenuParFiltre(const ContextePerso* contexte, int typeDico,
                                               const OptionsRechercheDico& options, const kdt::ChaineN& requete) const {
  // Leaves before EstRetenuParOptions, so even the exclusions by word number are skipped.
  if (options.Active(AucunFiltrage)) return true;
  if (!EstRetenuParOptions(contexte, typeDico, options, requete)) return false;
  const std::uint16_t c = InfoMot->NoCateg;
  if (options.Active(SlmtFormeCanonique) && !(Info & 0x4)) return false;
  if (options.Active(NePasInclureNomsPropres) && c == 68) return false;
  if (options.Active(NePasInclureLocutions) && EstLocution()) return false;
  if (options.Active(NePasInclureSousLoc) && EstInfoMotBit(3)) return false;
  // Of the verb forms, only those with inflection 63, the infinitive, remain.
  if (options.Active(NePasInclureFlexionsVerbales) && c == kCategVerbe && !ContientFlexion(63)) return false;
  if (options.Active(NePasInclureFautifsAnalyseSlmt) && EstInfoMotBit(0) && NEstPasInfoMotMasque2000404()) return false;
  return true;
}

}  // namespace rdico
