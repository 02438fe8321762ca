// Extracted once from the XML tag table by a script kept out of the tree; the rows may be edited by hand; the counts
// are checked by BalisesXml.FinsDeLigneEtEspaces (tests/constantes/ensembles_codes_test.cpp).
// clang-format off
#include "constantes/balises_xml.h"

namespace balises_xml {

const kdt::UniChaine kBaliseBasculeApiApf(u"<bascule_api_apf est_api=\"%d\" />");
const kdt::UniChaine kBaliseContenuVariantesFlexionnelles(u"<contenu_variantes_flexionnelles>");
const kdt::UniChaine kBaliseEtiquetteAttention(u"<etiquette type=\"attention\">");
const kdt::UniChaine kBaliseEtiquetteTitreRemarque(u"<etiquette type=\"titre_remarque\">");
const kdt::UniChaine kBaliseLegende(u"<legende>");
const kdt::UniChaine kBaliseLegendeFrequence(u"<legende_frequence>");
const kdt::UniChaine kBaliseListeExempleMorpho(u"<liste_exemple_morpho>");
const kdt::UniChaine kBaliseMarqueChaine(u"<marque_chaine>");
const kdt::UniChaine kBaliseChaineCourte(u"<chaine_courte>");
const kdt::UniChaine kBaliseChaineLongue(u"<chaine_longue>");
const kdt::UniChaine kBaliseRemarque(u"<remarque>");
const kdt::UniChaine kBaliseTraductions(u"<traductions type=\"%s\" affichage=\"%s\">");
const kdt::UniChaine kBaliseVarianteLieu(u"<variante lieu=\"%s\">");
const kdt::UniChaine kBaliseVariante(u"<variante>");
const kdt::UniChaine kBaliseVariantes(u"<variantes>");
const kdt::UniChaine kBaliseVariantesPhonetiques(u"<variantes_phonetiques>");
const kdt::UniChaine kBaliseVariantesRegionales(u"<variantes_regionales>");
const kdt::UniChaine kBaliseDesactiveSurveillanceClicMot(u"<desactive_surveillance_clic_mot/>");
const kdt::UniChaine kBaliseFinContenuVariantesFlexionnelles(u"</contenu_variantes_flexionnelles>");
const kdt::UniChaine kBaliseFinEtiquette(u"</etiquette>\n");
const kdt::UniChaine kBaliseFinLegende(u"</legende>");
const kdt::UniChaine kBaliseFinLegendeFrequence(u"</legende_frequence>");
const kdt::UniChaine kBaliseFinListeExempleMorpho(u"</liste_exemple_morpho>");
const kdt::UniChaine kBaliseFinMarqueChaine(u"</marque_chaine>");
const kdt::UniChaine kBaliseFinChaineCourte(u"</chaine_courte>");
const kdt::UniChaine kBaliseFinChaineLongue(u"</chaine_longue>");
const kdt::UniChaine kBaliseFinRemarque(u"</remarque>\n");
const kdt::UniChaine kBaliseFinTraductions(u"</traductions>");
const kdt::UniChaine kBaliseFinVariante(u"</variante>");
const kdt::UniChaine kBaliseFinVariantes(u"</variantes>");
const kdt::UniChaine kBaliseFinVariantesPhonetiques(u"</variantes_phonetiques>");
const kdt::UniChaine kBaliseFinVariantesRegionales(u"</variantes_regionales>");
const kdt::UniChaine kIdGenConjugaisons(u"genConjugaisons");
const kdt::UniChaine kIdGenDefinitions(u"genDefinitions");
const kdt::UniChaine kIdGenHistorique(u"genHistorique");
const kdt::UniChaine kIdGenMultiMots(u"genMultiMots");
const kdt::UniChaine kIdGenOuvrage(u"genOuvrage");
const kdt::UniChaine kIdGenRechercheAvancee(u"genRechercheAvancee");
const kdt::UniChaine kIdGenSynonymes(u"genSynonymes");
const kdt::UniChaine kMotInfinitif(u"infinitif");
const kdt::UniChaine kBaliseLienVersConjugueur(u"<lien_vers_conjugueur/>\n");
const kdt::UniChaine kBaliseHl(u"<hl>%s</hl>");
const kdt::UniChaine kMotDefinition(u"definition");
const kdt::UniChaine kMotEntete(u"entete");
const kdt::UniChaine kMotComplementaire(u"complementaire");
const kdt::UniChaine kMotEssentiel(u"essentiel");

const kdt::UniChaine* const kToutesBalises[46] = {
    &kBaliseBasculeApiApf,
    &kBaliseContenuVariantesFlexionnelles,
    &kBaliseEtiquetteAttention,
    &kBaliseEtiquetteTitreRemarque,
    &kBaliseLegende,
    &kBaliseLegendeFrequence,
    &kBaliseListeExempleMorpho,
    &kBaliseMarqueChaine,
    &kBaliseChaineCourte,
    &kBaliseChaineLongue,
    &kBaliseRemarque,
    &kBaliseTraductions,
    &kBaliseVarianteLieu,
    &kBaliseVariante,
    &kBaliseVariantes,
    &kBaliseVariantesPhonetiques,
    &kBaliseVariantesRegionales,
    &kBaliseDesactiveSurveillanceClicMot,
    &kBaliseFinContenuVariantesFlexionnelles,
    &kBaliseFinEtiquette,
    &kBaliseFinLegende,
    &kBaliseFinLegendeFrequence,
    &kBaliseFinListeExempleMorpho,
    &kBaliseFinMarqueChaine,
    &kBaliseFinChaineCourte,
    &kBaliseFinChaineLongue,
    &kBaliseFinRemarque,
    &kBaliseFinTraductions,
    &kBaliseFinVariante,
    &kBaliseFinVariantes,
    &kBaliseFinVariantesPhonetiques,
    &kBaliseFinVariantesRegionales,
    &kIdGenConjugaisons,
    &kIdGenDefinitions,
    &kIdGenHistorique,
    &kIdGenMultiMots,
    &kIdGenOuvrage,
    &kIdGenRechercheAvancee,
    &kIdGenSynonymes,
    &kMotInfinitif,
    &kBaliseLienVersConjugueur,
    &kBaliseHl,
    &kMotDefinition,
    &kMotEntete,
    &kMotComplementaire,
    &kMotEssentiel,
};

}  // namespace balises_xml
