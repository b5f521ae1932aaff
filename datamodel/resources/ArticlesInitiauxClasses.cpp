#include "datamodel/resources/ArticlesInitiauxClasses.h"

void TGestionnaireArticlesInitiauxMaquetteReleve::CreerArticlesSysteme(Boolean)
{
  Cardinal numero = FTable->MaquetteDeLibelle(RS_MaquetteReleveStandard);
  if (numero == 0)
  {
    TypeMaquetteReleve m = FTable->ContenuParDefaut();
    m.Libelle = RS_MaquetteReleveStandard;
    numero = FTable->Creer(m);
  }
  FTable->NoterMaquetteStandard(numero);
}

void TGestionnaireArticlesInitiauxContrat::CreerArticlesSysteme(Boolean)
{
  Cardinal numero = FTable->ContratDeNom(u"");
  if (numero == 0)
  {
    TypeContrat c = FTable->ContenuParDefaut();
    numero = FTable->Creer(c);
  }
  FTable->NoterContratVide(numero);
}

void TGestionnaireArticlesInitiauxEtablissementBase::CreerArticlesSysteme(Boolean)
{
  if (FTable->EtablissementDeRang(Et_Principal) != 0)
    return;
  TypeEtablissementBase e = FTable->ContenuParDefaut();
  e.Rang = Et_Principal;
  FTable->Creer(e);
}

void TGestionnaireArticlesInitiauxPartieDeClasse::CreerArticlesSysteme(Boolean)
{
  Cardinal numero = FTable->PartieDeNom(0, u"");
  if (numero == 0)
  {
    TypePartieDeClasse p = FTable->ContenuParDefaut();
    p.NumeroClasse = FClasses ? FClasses->ClasseVide() : 0;
    numero = FTable->Creer(p);
  }
  FTable->NoterPartieVide(numero);
}

void TGestionnaireArticlesInitiauxGroupe::CreerArticlesSysteme(Boolean)
{
  Cardinal numero = FTable->GroupeDOrigine(OCGr_Vide);
  if (numero == 0)
  {
    numero = FTable->GroupeDeNom(u"");
    if (numero == 0)
      numero = FTable->GroupeDeNomDalmire(u"");
    TypeGroupe g{};
    if (numero != 0 && FTable->ChercherArticle(numero, g))
    {
      g.OrigineCreation = OCGr_Vide;
      g.NomORVO.clear();
      g.NomDALMIRE.clear();
      FTable->ModifierArticle(numero, g);
    }
    else
    {
      g = FTable->ContenuParDefaut();
      g.OrigineCreation = OCGr_Vide;
      numero = FTable->Creer(g);
    }
  }
  FTable->NoterGroupeVide(numero);
}
