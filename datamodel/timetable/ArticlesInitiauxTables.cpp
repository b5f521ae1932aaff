#include "datamodel/timetable/ArticlesInitiauxTables.h"

void TGestionnaireArticlesInitiauxMatiere::CreerArticlesSysteme(Boolean)
{
  Cardinal numero = FTable->MatiereDeLibelleCode(u"", u"");
  if (numero == 0)
  {
    TypeMatiere m = FTable->ContenuParDefaut();
    m.CouleurMatiere = cCouleurArgent;
    numero = FTable->Creer(m);
  }
  FTable->NoterMatiereVide(numero);
}

void TGestionnaireArticlesInitiauxSite::CreerArticlesSysteme(Boolean)
{
  Cardinal numero = FTable->SiteDOrigine(OCS_Pre_Principal);
  if (numero == 0)
  {
    TypeSite s = FTable->ContenuParDefaut();
    s.OrigineCreation = OCS_Pre_Principal;
    s.Nom = RS_SitePrincipal;
    s.Couleur = cCouleurArgent;
    numero = FTable->Creer(s);
  }
  FTable->NoterSitePrincipal(numero);
}

void TGestionnaireArticlesInitiauxSalle::CreerArticlesSysteme(Boolean)
{
  Cardinal numero = FTable->SalleDeNom(u"");
  if (numero == 0)
  {
    TypeSalle s = FTable->ContenuParDefaut();
    numero = FTable->Creer(s);
  }
  FTable->NoterSalleVide(numero);
}

void TGestionnaireArticlesInitiauxLibelleCours::CreerArticlesSysteme(Boolean)
{
  const std::pair<TypeOrigineCreationLibelleCours, const TChaineRessource*> predefinis[] = {
    {OCLC_Pre_General, &RS_LibelleCoursGeneral}, {OCLC_Pre_TD, &RS_LibelleCoursTD}, {OCLC_Pre_TP, &RS_LibelleCoursTP}};
  for (const auto& [origine, libelle] : predefinis)
    if (FTable->LibelleDOrigine(origine) == 0)
    {
      TypeLibelleCours l = FTable->ContenuParDefaut();
      l.OrigineCreation = origine;
      l.Libelle = *libelle;
      FTable->Creer(l);
    }
}

void TGestionnaireArticlesInitiauxModalite::CreerArticlesSysteme(Boolean)
{
  Cardinal vide = FTable->ModaliteDOrigine(OCMod_Vide);
  if (vide == 0)
  {
    TypeModalite m = FTable->ContenuParDefaut();
    m.OrigineCreation = OCMod_Vide;
    vide = FTable->Creer(m);
  }
  FTable->NoterModaliteVide(vide);
  Cardinal defaut = FTable->ModaliteDOrigine(OCMod_Pre_CG);
  if (defaut == 0)
  {
    TypeModalite m = FTable->ContenuParDefaut();
    m.OrigineCreation = OCMod_Pre_CG;
    m.Code = u"CG";
    defaut = FTable->Creer(m);
  }
  FTable->NoterModaliteParDefaut(defaut);
}

void TGestionnaireArticlesInitiauxPonderation::CreerArticlesSysteme(Boolean)
{
  auto trouverOuCreer = [this](Double ANumerateur, Double ADenominateur) {
    Cardinal numero = FTable->PonderationDe(ANumerateur, ADenominateur);
    if (numero == 0)
    {
      TypePonderation p = FTable->ContenuParDefaut();
      p.Numerateur = ANumerateur;
      p.Denominateur = ADenominateur;
      numero = FTable->Creer(p);
    }
    return numero;
  };
  FTable->NoterPonderationParDefaut(trouverOuCreer(1, 1));
  for (const auto& [numerateur, denominateur] : FProtegees)
    FTable->AjouterPonderationProtegee(trouverOuCreer(numerateur, denominateur));
}

void TGestionnaireArticlesInitiauxAlternance::CreerArticlesSysteme(Boolean)
{
  const Cardinal demi = (FNombreSemaines + 1) / 2;
  struct TypePredefinie
  {
    TypeOrigineCreationAlternance Origine;
    const char16_t* Code;
    TypeChoixFrequencePlace Frequences;
    Boolean ToutesSemaines;
    Cardinal Numerateur;
  };
  const TypePredefinie predefinies[] = {
    {OCA_Vide, u"", {TypeFrequencePlace::H}, false, 0},
    {OCA_Pre_H, u"H", {TypeFrequencePlace::H}, true, FNombreSemaines},
    {OCA_Pre_Q, u"Q", {TypeFrequencePlace::QZ1, TypeFrequencePlace::QZ2}, true, demi},
    {OCA_Pre_Q1, u"Q1", {TypeFrequencePlace::QZ1}, true, demi},
    {OCA_Pre_Q2, u"Q2", {TypeFrequencePlace::QZ2}, true, demi}};
  for (const TypePredefinie& p : predefinies)
  {
    Cardinal numero = FTable->AlternanceDOrigine(p.Origine);
    if (numero == 0)
    {
      TypeAlternance a = FTable->ContenuParDefaut();
      a.OrigineCreation = p.Origine;
      a.Code = p.Code;
      a.ChoixFrequence = p.Frequences;
      a.Numerateur = p.Numerateur;
      if (p.ToutesSemaines)
        a.DomaineAlternance = DomaineComplet;
      numero = FTable->Creer(a);
    }
    FTable->NoterAlternanceReservee(p.Origine, numero);
  }
}

void TGestionnaireArticlesInitiauxPeriodeCalendrier::CreerArticlesSysteme(Boolean)
{
  Cardinal numero = FTable->PeriodeDOrigine(OCPC_Pre_AnneeComplete);
  if (numero == 0)
  {
    TypePeriodeCalendrier p = FTable->ContenuParDefaut();
    p.OrigineCreation = OCPC_Pre_AnneeComplete;
    p.Libelle = RS_PeriodeAnneeComplete;
    p.DomainePeriode = DomaineComplet;
    numero = FTable->Creer(p);
  }
  FTable->NoterPeriodeAnneeComplete(numero);
}

void TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier::CreerArticlesSysteme(Boolean)
{
  Cardinal numero = FTable->RelationDOrigine(OCRAPCC_Vide);
  if (numero == 0)
  {
    // The default record: the empty alternance on the whole year.
    TypeRelationAlternancePeriodeCalendrierCalendrier r = FTable->ContenuParDefaut();
    r.OrigineCreation = OCRAPCC_Vide;
    numero = FTable->Creer(r);
  }
  FTable->NoterRelationVide(numero);
}
