// Least bodies of the co-occurrence veto tests not written yet: each lets the
// attachment go on unchanged.
#include "analyse/veto_cooc.h"

#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"

bool VetoCoocAdjectifAdverbial(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocAdjectifAdverbial);
  return true;
}

bool VetoCoocAdjectifExclamatifOuInterrogatif(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocAdjectifExclamatifOuInterrogatif);
  return true;
}

bool VetoCoocAdverbe35(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocAdverbe35);
  return true;
}

bool VetoCoocAdverbeComparatif(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocAdverbeComparatif);
  return true;
}

bool VetoCoocAdverbeInterrogatif(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocAdverbeInterrogatif);
  return true;
}

bool VetoCoocAdverbeInterrogatifApres(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocAdverbeInterrogatifApres);
  return true;
}

bool VetoCoocAnnee(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocAnnee);
  return true;
}

bool VetoCoocAttributDuSujetSeul(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocAttributDuSujetSeul);
  return true;
}

bool VetoCoocAttributSeul(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocAttributSeul);
  return true;
}

bool VetoCoocComplementOuMesure(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocComplementOuMesure);
  return true;
}

bool VetoCoocComplementSeul(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocComplementSeul);
  return true;
}

bool VetoCoocExpressionAdverbiale(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocExpressionAdverbiale);
  return true;
}

bool VetoCoocGroupe632Apres(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocGroupe632Apres);
  return true;
}

bool VetoCoocGroupe632Avant(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocGroupe632Avant);
  return true;
}

bool VetoCoocGroupe633Apres(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocGroupe633Apres);
  return true;
}

bool VetoCoocGroupe635Apres(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocGroupe635Apres);
  return true;
}

bool VetoCoocGroupe637(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocGroupe637);
  return true;
}

bool VetoCoocGroupe641(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocGroupe641);
  return true;
}

bool VetoCoocGroupeAdjectivalApres(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocGroupeAdjectivalApres);
  return true;
}

bool VetoCoocGroupeAdjectivalAvant(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocGroupeAdjectivalAvant);
  return true;
}

bool VetoCoocGroupeNominalApres(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocGroupeNominalApres);
  return true;
}

bool VetoCoocGroupeNominalAvant(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocGroupeNominalAvant);
  return true;
}

bool VetoCoocInterjection(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocInterjection);
  return true;
}

bool VetoCoocLocution64(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocLocution64);
  return true;
}

bool VetoCoocNoeud209(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud209);
  return true;
}

bool VetoCoocNoeud342(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud342);
  return true;
}

bool VetoCoocNoeud345(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud345);
  return true;
}

bool VetoCoocNoeud350(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud350);
  return true;
}

bool VetoCoocNoeud355(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud355);
  return true;
}

bool VetoCoocNoeud355Apres(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud355Apres);
  return true;
}

bool VetoCoocNoeud360(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud360);
  return true;
}

bool VetoCoocNoeud362(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud362);
  return true;
}

bool VetoCoocNoeud363(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud363);
  return true;
}

bool VetoCoocNoeud375(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud375);
  return true;
}

bool VetoCoocNoeud378(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud378);
  return true;
}

bool VetoCoocNoeud379Apres(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud379Apres);
  return true;
}

bool VetoCoocNoeud379Avant(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud379Avant);
  return true;
}

bool VetoCoocNoeud389(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud389);
  return true;
}

bool VetoCoocNoeud392(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud392);
  return true;
}

bool VetoCoocNoeud400(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud400);
  return true;
}

bool VetoCoocNoeud401(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud401);
  return true;
}

bool VetoCoocNoeud402(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud402);
  return true;
}

bool VetoCoocNoeud403(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud403);
  return true;
}

bool VetoCoocNoeud403Apres(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud403Apres);
  return true;
}

bool VetoCoocNoeud404(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud404);
  return true;
}

bool VetoCoocNoeud405(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud405);
  return true;
}

bool VetoCoocNoeud407(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud407);
  return true;
}

bool VetoCoocNoeud415(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud415);
  return true;
}

bool VetoCoocNoeud416(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud416);
  return true;
}

bool VetoCoocNoeud416Apres(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud416Apres);
  return true;
}

bool VetoCoocNoeud417(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud417);
  return true;
}

bool VetoCoocNoeud417Apres(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud417Apres);
  return true;
}

bool VetoCoocNoeud419(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud419);
  return true;
}

bool VetoCoocNoeud422(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud422);
  return true;
}

bool VetoCoocNoeud423(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud423);
  return true;
}

bool VetoCoocNoeud427(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud427);
  return true;
}

bool VetoCoocNoeud433(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud433);
  return true;
}

bool VetoCoocNoeud450(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud450);
  return true;
}

bool VetoCoocNoeud451(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud451);
  return true;
}

bool VetoCoocNoeud454(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud454);
  return true;
}

bool VetoCoocNoeud460(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud460);
  return true;
}

bool VetoCoocNoeud461(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud461);
  return true;
}

bool VetoCoocNoeud468(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud468);
  return true;
}

bool VetoCoocNoeud468Apres(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud468Apres);
  return true;
}

bool VetoCoocNoeud716(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNoeud716);
  return true;
}

bool VetoCoocNom45(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNom45);
  return true;
}

bool VetoCoocNom45Apres(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNom45Apres);
  return true;
}

bool VetoCoocNombreCardinal(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNombreCardinal);
  return true;
}

bool VetoCoocNumero(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNumero);
  return true;
}

bool VetoCoocObjetDirectSeul(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocObjetDirectSeul);
  return true;
}

bool VetoCoocObjetDirectSeulAvant(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocObjetDirectSeulAvant);
  return true;
}

bool VetoCoocObjetIndirect85Seul(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocObjetIndirect85Seul);
  return true;
}

bool VetoCoocObjetIndirectOuComplement(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocObjetIndirectOuComplement);
  return true;
}

bool VetoCoocPronomIndefini131(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocPronomIndefini131);
  return true;
}

bool VetoCoocPronomIndefini131Apres(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocPronomIndefini131Apres);
  return true;
}

bool VetoCoocPronomIndefini133(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocPronomIndefini133);
  return true;
}

bool VetoCoocPronomIndefini133Apres(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocPronomIndefini133Apres);
  return true;
}

bool VetoCoocPronomInterrogatif137(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocPronomInterrogatif137);
  return true;
}

bool VetoCoocPronomInterrogatif137Apres(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocPronomInterrogatif137Apres);
  return true;
}

bool VetoCoocPronomInterrogatif139(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocPronomInterrogatif139);
  return true;
}

bool VetoCoocPronomInterrogatif141(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocPronomInterrogatif141);
  return true;
}

bool VetoCoocPronomInterrogatifQuEstCeQue(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocPronomInterrogatifQuEstCeQue);
  return true;
}

bool VetoCoocPronomInterrogatifQue(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocPronomInterrogatifQue);
  return true;
}

bool VetoCoocPronomInterrogatifQui(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocPronomInterrogatifQui);
  return true;
}

bool VetoCoocPronomInterrogatifQuiApres(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocPronomInterrogatifQuiApres);
  return true;
}

bool VetoCoocPronomInterrogatifQuoi(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocPronomInterrogatifQuoi);
  return true;
}

bool VetoCoocPronomInterrogatifQuoiApres(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocPronomInterrogatifQuoiApres);
  return true;
}

bool VetoCoocPronomInterrogatifSujet(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocPronomInterrogatifSujet);
  return true;
}

bool VetoCoocPronomPersonnel108(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocPronomPersonnel108);
  return true;
}

bool VetoCoocPronomPersonnel112(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocPronomPersonnel112);
  return true;
}

bool VetoCoocPronomPersonnel113(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocPronomPersonnel113);
  return true;
}

bool VetoCoocPronomPersonnelEn(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocPronomPersonnelEn);
  return true;
}

bool VetoCoocPronomPersonnelEnApres(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocPronomPersonnelEnApres);
  return true;
}

bool VetoCoocPronomPersonnelLe(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocPronomPersonnelLe);
  return true;
}

bool VetoCoocPronomPersonnelLeApres(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocPronomPersonnelLeApres);
  return true;
}

bool VetoCoocPronomPersonnelLui(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocPronomPersonnelLui);
  return true;
}

bool VetoCoocPronomPersonnelY(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocPronomPersonnelY);
  return true;
}

bool VetoCoocPronomPossessif(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocPronomPossessif);
  return true;
}

bool VetoCoocPronomPossessifApres(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocPronomPossessifApres);
  return true;
}

bool VetoCoocPronomRelatif130(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocPronomRelatif130);
  return true;
}

bool VetoCoocPronomRelatifDont(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocPronomRelatifDont);
  return true;
}

bool VetoCoocPronomRelatifDuquel(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocPronomRelatifDuquel);
  return true;
}

bool VetoCoocPronomRelatifLequel(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocPronomRelatifLequel);
  return true;
}

bool VetoCoocSaufVerbesRepetes(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocSaufVerbesRepetes);
  return true;
}

bool VetoCoocSujetSeul(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocSujetSeul);
  return true;
}

bool VetoCoocVerbeApres(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocVerbeApres);
  return true;
}

bool VetoCoocVerbeAvant(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocVerbeAvant);
  return true;
}

bool SArbre::ACooc2539EtTrait1281Ou2027SaufTrait3469() {
  VERBULE_A_ECRIRE(SArbre::ACooc2539EtTrait1281Ou2027SaufTrait3469);
  return false;
}
