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

void TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier::CreerArticlesSysteme(
  Boolean ARechercheSeule)
{
  Cardinal numero = FTable->RelationDOrigine(OCRAPCC_Vide);
  if (numero == 0 && !ARechercheSeule)
  {
    // The default record: the empty alternance on the whole year.
    TypeRelationAlternancePeriodeCalendrierCalendrier r = FTable->ContenuParDefaut();
    r.OrigineCreation = OCRAPCC_Vide;
    numero = FTable->Creer(r);
  }
  FTable->NoterRelationVide(numero);
}

void TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier::CreerArticlesStandard(
  Boolean ARechercheSeule)
{
  if (!ARechercheSeule)
    FTable->CreerAnnuellesCalendrier(0);
}

void TGestionnaireArticlesInitiauxNiveau::CreerArticlesSysteme(Boolean)
{
  const std::pair<TypeOrigineCreationNiveau, const TChaineRessource*> predefinis[] = {
    {OCN_Pre_6EME, &RS_Niveau6EME},          {OCN_Pre_5EME, &RS_Niveau5EME}, {OCN_Pre_4EME, &RS_Niveau4EME},
    {OCN_Pre_3EME, &RS_Niveau3EME},          {OCN_Pre_2ND, &RS_Niveau2NDE},  {OCN_Pre_1ERE, &RS_Niveau1ERE},
    {OCN_Pre_TERMINALE, &RS_NiveauTERMINALE}};
  for (const auto& [origine, texte] : predefinis)
  {
    const String libelle = *texte;
    Cardinal numero = FTable->NiveauDOrigine(origine);
    if (numero != 0)
    {
      if (FRenommer && FTable->ValeurChamp(numero, &TypeNiveau::Libelle) != libelle &&
          FTable->NiveauDeLibelle(libelle) == 0)
      {
        TypeNiveau n = *FTable->Contenu(numero);
        n.Libelle = libelle;
        // Written straight: the level is protected against the users' changes.
        FTable->ModifierArticle(numero, n);
      }
    }
    else
    {
      numero = FTable->NiveauDeLibelle(libelle);
      if (numero == 0)
      {
        TypeNiveau n = FTable->ContenuParDefaut();
        n.Libelle = libelle;
        n.OrigineCreation = origine;
        numero = FTable->Creer(n);
      }
      else if (FTable->ValeurChamp(numero, &TypeNiveau::OrigineCreation) == OCN_Utilisateur)
      {
        TypeNiveau n = *FTable->Contenu(numero);
        n.OrigineCreation = origine;
        FTable->ModifierArticle(numero, n);
      }
      else
        // The label belongs to another predefined level: this one is missing.
        numero = 0;
    }
    if (numero != 0)
      FTable->NoterNiveauReserve(origine, numero);
  }
}

XI_DECLARER_RS(RS_EtiquetteMotifAdministratif, u"motif administratif");
XI_DECLARER_RS(RS_EtiquetteAbsAdministrative, u"Abs administrative");
XI_DECLARER_RS(RS_EtiquetteProfAbsent, u"Prof. absent");
XI_DECLARER_RS(RS_EtiquetteMotifPersonnel, u"motif personnel");
XI_DECLARER_RS(RS_EtiquetteAbsPersonnelle, u"Abs personnelle");
XI_DECLARER_RS(RS_EtiquetteMotifAccompagnateur, u"motif accompagnateur");
XI_DECLARER_RS(RS_EtiquetteAccompagnement, u"Accompagnement");
XI_DECLARER_RS(RS_EtiquetteAbsenceDeClasse, u"Absence de classe");
XI_DECLARER_RS(RS_EtiquetteClasseAbsente, u"Classe absente");
XI_DECLARER_RS(RS_EtiquetteAbsente, u"Absente");
XI_DECLARER_RS(RS_EtiquetteConseilDeClasse, u"Conseil de classe");
XI_DECLARER_RS(RS_EtiquetteAnnulationDeSeance, u"Annulation de séance");
XI_DECLARER_RS(RS_EtiquetteCoursAnnule, u"Cours annulé");
XI_DECLARER_RS(RS_EtiquetteDeplacementDeSeance, u"Déplacement de séance");
XI_DECLARER_RS(RS_EtiquetteCoursDeplace, u"Cours déplacé");
XI_DECLARER_RS(RS_EtiquetteCreationDUneSeance, u"Création d'une séance");
XI_DECLARER_RS(RS_EtiquetteExceptionnel, u"Exceptionnel");
XI_DECLARER_RS(RS_EtiquetteMaintienDeSeance, u"Maintien de séance");
XI_DECLARER_RS(RS_EtiquetteCoursMaintenu, u"Cours maintenu");
XI_DECLARER_RS(RS_EtiquetteModificationDeSeance, u"Modification de séance");
XI_DECLARER_RS(RS_EtiquetteCoursModifie, u"Cours modifié");
XI_DECLARER_RS(RS_EtiquettePermanence, u"Permanence");
XI_DECLARER_RS(RS_EtiquetteRemplacement, u"Remplacement");
XI_DECLARER_RS(RS_EtiquetteAutres, u"Autres");
XI_DECLARER_RS(RS_EtiquetteATraiter, u"?");
XI_DECLARER_RS(RS_EtiquetteReporte, u"Reporté");
XI_DECLARER_RS(RS_EtiquetteReport, u"Report");
XI_DECLARER_RS(RS_EtiquetteReservationDeSalle, u"Réservation de salle");
XI_DECLARER_RS(RS_EtiquetteChangementDeSalle, u"Changement de salle");

const std::vector<TypeEtiquettePredefinie>& EtiquettesPredefinies()
{
  static const std::vector<TypeEtiquettePredefinie> etiquettes{
    {OCEC_Pre_AbsProfMotifAdmn, &RS_EtiquetteMotifAdministratif, &RS_EtiquetteAbsAdministrative,
     &RS_EtiquetteProfAbsent, &RS_EtiquetteProfAbsent, u"AB"},
    {OCEC_Pre_AbsProfMotifPerso, &RS_EtiquetteMotifPersonnel, &RS_EtiquetteAbsPersonnelle, &RS_EtiquetteProfAbsent,
     &RS_EtiquetteProfAbsent, u"AB"},
    {OCEC_Pre_AbsProfMotifAcc, &RS_EtiquetteMotifAccompagnateur, &RS_EtiquetteAccompagnement, &RS_EtiquetteProfAbsent,
     &RS_EtiquetteProfAbsent, u"AB"},
    {OCEC_Pre_AbsenceClasse, &RS_EtiquetteAbsenceDeClasse, &RS_EtiquetteClasseAbsente, &RS_EtiquetteAbsente,
     &RS_EtiquetteClasseAbsente, u"AB"},
    {OCEC_Pre_AnnuleParConseil, &RS_EtiquetteConseilDeClasse, &RS_EtiquetteConseilDeClasse,
     &RS_EtiquetteConseilDeClasse, &RS_EtiquetteConseilDeClasse, u"CC"},
    {OCEC_Pre_Annule, &RS_EtiquetteAnnulationDeSeance, &RS_EtiquetteCoursAnnule, &RS_EtiquetteCoursAnnule,
     &RS_EtiquetteCoursAnnule, u"CA"},
    {OCEC_Pre_Deplace, &RS_EtiquetteDeplacementDeSeance, &RS_EtiquetteCoursDeplace, &RS_EtiquetteCoursDeplace,
     &RS_EtiquetteCoursDeplace, u"DP"},
    {OCEC_Pre_Exceptionnel, &RS_EtiquetteCreationDUneSeance, &RS_EtiquetteExceptionnel, &RS_EtiquetteExceptionnel,
     &RS_EtiquetteExceptionnel, u"EX"},
    {OCEC_Pre_Maintenu, &RS_EtiquetteMaintienDeSeance, &RS_EtiquetteCoursMaintenu, &RS_EtiquetteCoursMaintenu,
     &RS_EtiquetteCoursMaintenu, u"MN"},
    {OCEC_Pre_Modifie, &RS_EtiquetteModificationDeSeance, &RS_EtiquetteCoursModifie, &RS_EtiquetteCoursModifie,
     &RS_EtiquetteCoursModifie, u"MD"},
    {OCEC_Pre_Permanence, &RS_EtiquettePermanence, &RS_EtiquettePermanence, &RS_EtiquettePermanence,
     &RS_EtiquettePermanence, u"PM"},
    {OCEC_Pre_Remplacement, &RS_EtiquetteRemplacement, &RS_EtiquetteRemplacement, &RS_EtiquetteRemplacement,
     &RS_EtiquetteRemplacement, u"RP"},
    {OCEC_Pre_ATraiter, &RS_EtiquetteAutres, &RS_EtiquetteATraiter, &RS_EtiquetteATraiter, &RS_EtiquetteATraiter, u"?"},
    {OCEC_Pre_Reporte, &RS_EtiquetteReporte, &RS_EtiquetteReporte, &RS_EtiquetteReporte, &RS_EtiquetteReporte, u"RT"},
    {OCEC_Pre_Report, &RS_EtiquetteReport, &RS_EtiquetteReport, &RS_EtiquetteReport, &RS_EtiquetteReport, u"RT"},
    {OCEC_Pre_ReservationSalle, &RS_EtiquetteReservationDeSalle, &RS_EtiquetteReservationDeSalle,
     &RS_EtiquetteReservationDeSalle, &RS_EtiquetteReservationDeSalle, u"RS"},
    {OCEC_Pre_ChangementSalle, &RS_EtiquetteChangementDeSalle, &RS_EtiquetteChangementDeSalle,
     &RS_EtiquetteChangementDeSalle, &RS_EtiquetteChangementDeSalle, u"CS"}};
  return etiquettes;
}

void TGestionnaireArticlesInitiauxEtiquetteCours::CreerArticlesSysteme(Boolean)
{
  for (const TypeEtiquettePredefinie& p : EtiquettesPredefinies())
  {
    const String raison = *p.Raison;
    Cardinal numero = FTable->GetNumeroStd(p.Origine);
    if (numero != 0)
    {
      // Another label may hold the reason: the unique index would refuse it.
      if (FTable->GetRaisonEtiquette(numero) != raison && FTable->EtiquetteDeRaison(raison) == 0)
      {
        TypeEtiquetteCours e = *FTable->Contenu(numero);
        e.Raison = raison;
        FTable->ModifierArticle(numero, e);
      }
    }
    else
    {
      numero = FTable->EtiquetteDeRaison(raison);
      if (numero == 0)
      {
        TypeEtiquetteCours e = FTable->ContenuParDefaut();
        e.OrigineCreation = p.Origine;
        e.Raison = raison;
        e.Code = p.Code;
        // Groups and parts of classes show what classes show.
        e.Libelles[static_cast<std::size_t>(TypeGenreRessource::Professeur)] = *p.Professeurs;
        e.Libelles[static_cast<std::size_t>(TypeGenreRessource::Groupe)] = *p.Classes;
        e.Libelles[static_cast<std::size_t>(TypeGenreRessource::Classe)] = *p.Classes;
        e.Libelles[static_cast<std::size_t>(TypeGenreRessource::PartieDivision)] = *p.Classes;
        e.Libelles[static_cast<std::size_t>(TypeGenreRessource::Salle)] = *p.Salles;
        numero = FTable->Creer(e);
      }
      else if (FTable->ValeurChamp(numero, &TypeEtiquetteCours::OrigineCreation) == OCEC_Utilisateur)
      {
        // A user's label of that reason becomes the predefined one, so that
        // it is found by its origin.
        TypeEtiquetteCours e = *FTable->Contenu(numero);
        e.OrigineCreation = p.Origine;
        FTable->ModifierArticle(numero, e);
      }
      else
        numero = 0;
    }
    if (numero != 0)
      FTable->MarquerEtiquetteParDefaut(numero);
  }
}
