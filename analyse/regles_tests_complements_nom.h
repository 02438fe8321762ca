// Rule tests (FonctionRegle, analyse/table_regles.h) of prepositional
// complements of the noun, modifiers of amounts, clausal and detached
// complements of the noun. Each comment lists the rules that name the test.
#pragma once

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"

// rules 1964-1968 (relations 40, 92, 150)
bool RegleDebutOuFinDePeriode(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1477, 1478, 1875-1877 (relation 92)
bool RegleComplementSuperlatif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1486, 2220 (relations 92, 98)
bool RegleComplementOrdinalOuNombre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1507 (relation 92)
bool RegleComplementEnApresGroupe641(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1587 (relation 92)
bool RegleComplementDuNom402(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1761, 1763 (relation 92)
bool RegleComplementDuNomCoordonne(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1862, 1864, 1866, 1868, 1872-1874 (relation 92)
bool RegleComplementDuNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1863 (relation 92)
bool RegleComplementDuNom635Requalifie(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1865 (relation 92)
bool RegleComplementDuNomDeGroupe631(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1867, 1869 (relation 92)
bool RegleComplementDuGroupeDetermine(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1870 (relation 92)
bool RegleComplementDuGroupe423(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1878, 1879 (relation 92)
bool RegleComplementDuNom403(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1880 (relation 92)
bool RegleComplementEntreCoordonne(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1881, 1883, 1884 (relation 92)
bool RegleComplementDuNom404(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1882 (relation 92)
bool RegleComplementDuNom404Requalifie(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1885 (relation 92)
bool RegleComplementDuNomTemporel(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1886, 1890, 1891 (relation 92)
bool RegleComplementDuNom633(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1887 (relation 92)
bool RegleComplementDuNom633Requalifie(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1888 (relation 92)
bool RegleComplementDuGroupeDetermine633(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1889 (relation 92)
bool RegleComplementDuNom697(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1892, 1894 (relation 92)
bool RegleComplementDuNom389(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1893 (relation 92)
bool RegleComplementDuNom389Requalifie(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1903 (relation 92)
bool RegleComplementDuNom636Requalifie(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1904 (relation 92)
bool RegleALaFois(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1906, 1907 (relation 92)
bool RegleComplementDuNomApres316(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1910 (relation 92)
bool RegleComplementDePosition(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1914, 1915 (relation 92)
bool RegleComplementDuNomPropre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1916 (relation 92)
bool RegleComplementDuNomPropre404(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1917 (relation 92)
bool RegleComplementDuNomPropre403(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1918 (relation 92)
bool RegleComplementDuNomPropre390(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1919 (relation 92)
bool RegleComplementDuNomPropre436(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1920-1923 (relation 92)
bool RegleComplementDIdentificateur(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2007 (relation 92)
bool RegleComplementEnDe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2704 (relation 92)
bool RegleComplementDuNomTrait1185(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1924-1927 (relation 93)
bool RegleModifieurDuNom636(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1928-1934 (relation 93)
bool RegleModifieurDuNom35(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1518 (relation 94)
bool RegleComplement419DuGroupeCoordonne(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1871 (relation 94)
bool RegleComplement405DuNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1946-1948 (relation 94)
bool RegleComplement423DuNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1950 (relation 94)
bool RegleInfinitifDuNomTrait2532(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1951-1953 (relation 94)
bool RegleComplement423DuGroupeDetermine(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1954, 1955 (relation 94)
bool RegleComplementInfinitifDuNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1956 (relation 94)
bool RegleComplement450DuNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1957 (relation 94)
bool RegleComplement451DuGroupeDetermine(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1959 (relation 94)
bool RegleComplement435DuNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1960 (relation 94)
bool RegleHeureAvantOuApres(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2393, 2395-2397, 2399, 2400 (relation 94)
bool RegleComplementPropositionnelDuNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2394 (relation 94)
bool ReglePreuveOuSigneQue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 3031 (relation 98)
bool RegleComplementPropositionnelDeLAdverbeDeDuree(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 414 (relation 95)
bool RegleDetacheEnTete(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 767, 768 (relation 95)
bool RegleDetacheDuSujet(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1949, 1958, 2398, 2401 (relation 96)
bool RegleComplementDeLObjet(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 752, 753 (relation 97)
bool RegleComplementPostverbal(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1542, 1901, 1902, 1908, 1909, 1911 (relations 92, 98)
bool RegleComplementDuNom636(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1935-1940 (relations 93, 151)
bool RegleModifieurDuNom334(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2790-2796 (relation 92)
bool RegleComplementDeFois(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
