#include "datamodel/resources/ArticlesInitiauxProfesseurs.h"

#include <utility>

namespace {
// Creates the row of each predefined origin that is missing.
template <class TTable, class E>
void CreerPredefinis(TTable* ATable, std::initializer_list<std::pair<E, const TChaineRessource*>> APredefinis)
{
  for (const auto& [origine, libelle] : APredefinis)
    if (ATable->ArticleDOrigine(origine) == 0)
    {
      auto contenu = ATable->ContenuParDefaut();
      contenu.OrigineCreation = origine;
      contenu.Libelle = *libelle;
      ATable->Creer(contenu);
    }
}
} // namespace

void TGestionnaireArticlesInitiauxStatut::CreerArticlesSysteme(Boolean)
{
  const std::pair<TypeOrigineCreationStatutProfesseur, TypeStatutProfesseur> predefinis[] = {
    {OCST_Pre_Definitif, STP_Definitif}, {OCST_Pre_Provisoire, STP_Provisoire}};
  for (const auto& [origine, statut] : predefinis)
    if (FTable->StatutPredefini(origine) == 0)
    {
      TypeStatut s = FTable->ContenuParDefaut();
      s.OrigineCreation = origine;
      s.Statut = statut;
      s.Libelle = origine == OCST_Pre_Definitif ? String(RS_StatutDefinitif) : String(RS_StatutProvisoire);
      FTable->Creer(s);
    }
}

void TGestionnaireArticlesInitiauxModaliteAffectation::CreerArticlesSysteme(Boolean)
{
  CreerPredefinis<TXiModaliteAffectation, TypeOrigineCreationModaliteAffectation>(
    FTable, {{OCMA_Pre_PosteDefinitif, &RS_ModaliteAffectationPosteDefinitif},
             {OCMA_Pre_Remplacement, &RS_ModaliteAffectationRemplacement}});
}

void TGestionnaireArticlesInitiauxModaliteService::CreerArticlesSysteme(Boolean)
{
  CreerPredefinis<TXiModaliteService, TypeOrigineCreationModaliteService>(
    FTable, {{OCMS_Pre_MiTemps, &RS_ModaliteServiceMiTemps},
             {OCMS_Pre_TempsPlein, &RS_ModaliteServiceTempsPlein},
             {OCMS_Pre_TempsPartage, &RS_ModaliteServiceTempsPartage}});
}

void TGestionnaireArticlesInitiauxNatureSupport::CreerArticlesSysteme(Boolean)
{
  // The labels are the ministry's codes.
  const std::pair<TypeOrigineCreationNatureSupport, const char16_t*> predefinis[] = {
    {OCNS_Pre_CH, u"CH"}, {OCNS_Pre_PEPS, u"PEPS"}, {OCNS_Pre_BMP, u"BMP"}, {OCNS_Pre_SNB, u"SNB"}};
  for (const auto& [origine, libelle] : predefinis)
    if (FTable->ArticleDOrigine(origine) == 0)
    {
      TypeNatureSupport n = FTable->ContenuParDefaut();
      n.OrigineCreation = origine;
      n.Libelle = libelle;
      FTable->Creer(n);
    }
}

void TGestionnaireArticlesInitiauxAutorisationProfesseur::CreerArticlesSysteme(Boolean)
{
  const std::pair<TypeOrigineCreationAutorisationProfesseur, const TChaineRessource*> predefinis[] = {
    {OCAPr_Pre_Profil1, &RS_ProfilProfesseur1}, {OCAPr_Pre_Profil2, &RS_ProfilProfesseur2}};
  for (const auto& [origine, libelle] : predefinis)
    if (FTable->ProfilDOrigine(origine) == 0)
    {
      TypeAutorisationProfesseur a = FTable->ContenuParDefaut();
      a.OrigineCreation = origine;
      a.Libelle = *libelle;
      if (Intf<IConversionDroitProfDeORVO> conversion = ConversionDroitProfDeORVO())
        a.AutOrvo = conversion->DroitsParDefaut(origine);
      FTable->Creer(a);
    }
}

void TGestionnaireArticlesInitiauxAutorisationPersonnel::CreerArticlesSysteme(Boolean)
{
  if (FTable->ProfilParDefaut() != 0)
    return;
  TypeAutorisationPersonnel a = FTable->ContenuParDefaut();
  a.Libelle = RS_ProfilPersonnelParDefaut;
  FTable->NoterProfilParDefaut(FTable->Creer(a));
}

void TGestionnaireArticlesInitiauxClasse::CreerArticlesSysteme(Boolean)
{
  // The row of its origin, else the class with the empty name, made the
  // empty class, else a new one with a constraints row of its own.
  Cardinal numero = FTable->ClasseDOrigineVide();
  if (numero == 0)
  {
    numero = FTable->ClasseDeNom(u"");
    TypeClasse c{};
    if (numero != 0 && FTable->ChercherArticle(numero, c))
    {
      c.OrigineCreation = OCCL_Vide;
      FTable->ModifierArticle(numero, c);
    }
    else
    {
      c = FTable->ContenuParDefaut();
      c.OrigineCreation = OCCL_Vide;
      if (TXiContraintesClasse* contraintes = FTable->Tables().Contraintes)
      {
        TypeContraintesClasse k = contraintes->ContenuParDefaut();
        c.NumeroContraintes = contraintes->Creer(k);
      }
      numero = FTable->Creer(c);
    }
  }
  FTable->NoterClasseVide(numero);
}

Cardinal TGestionnaireArticlesInitiauxProfesseur::TrouverOuCreer(const String& ANom, Integer ANombreDOccurences)
{
  if (const Cardinal numero = FTable->ProfesseurDeNomPrenom(ANom, u""))
    return numero;
  const TypeTablesProfesseur& tables = FTable->Tables();
  TypeProfesseur p = FTable->ContenuParDefaut();
  p.Nom = ANom;
  p.NombreDOccurences = ANombreDOccurences;
  // Credentials of its own, never set: nobody logs in as a placeholder.
  auto nouvelAuthentifiant = [&tables] {
    TypeAuthentifiant a = tables.Authentifiants->ContenuParDefaut();
    return tables.Authentifiants->Creer(a);
  };
  p.NumeroAuthentifiant = nouvelAuthentifiant();
  p.NumeroAuthentifiantENT = nouvelAuthentifiant();
  p.NumeroAuthentifiantQuorvel = nouvelAuthentifiant();
  TypeContraintesProfesseur c = tables.Contraintes->ContenuParDefaut();
  p.NumeroContraintes = tables.Contraintes->Creer(c);
  return FTable->Creer(p);
}

void TGestionnaireArticlesInitiauxProfesseur::CreerArticlesSysteme(Boolean)
{
  FTable->NoterProfesseurVide(TrouverOuCreer(u"", 1));
  if (FAvecNonDesigne)
    FTable->NoterProfesseurNonDesigne(TrouverOuCreer(RS_NomProfNonDesigne, 300));
}

void TGestionnaireArticlesInitiauxPersonnel::CreerArticlesSysteme(Boolean)
{
  struct TypePredefini
  {
    TypeOrigineCreationPersonnel Origine;
    const TChaineRessource* Nom;
    const TChaineRessource* Fonction;
  };
  const TypePredefini predefinis[] = {{OCPe_Expl_ChefDEtab, &RS_PersonnelChefDEtab, &RS_FonctionProviseur},
                                      {OCPe_Expl_CPE, &RS_PersonnelCPE, &RS_FonctionCPE},
                                      {OCPe_Expl_AssSociale, &RS_PersonnelAssSociale, &RS_FonctionAssistanteSociale},
                                      {OCPe_Expl_Surveillant, &RS_PersonnelSurveillant, &RS_FonctionSurveillant},
                                      {OCPe_Expl_ConseilDiscipline, &RS_PersonnelConseilDiscipline, nullptr}};
  const TypeTablesPersonnel& tables = FTable->Tables();
  for (const TypePredefini& p : predefinis)
  {
    if (FTable->PersonnelPredefini(p.Origine) != 0)
      continue;
    const String nom = *p.Nom;
    Cardinal numero = FTable->PersonnelDeNomPrenom(nom, u"");
    TypePersonnel contenu{};
    if (numero != 0)
      FTable->ChercherArticle(numero, contenu);
    else
    {
      contenu = FTable->ContenuParDefaut();
      contenu.Nom = nom;
      TypeAuthentifiant a = tables.Authentifiants->ContenuParDefaut();
      contenu.NumeroAuthentifiant = tables.Authentifiants->Creer(a);
      TypeAuthentifiant ent = tables.Authentifiants->ContenuParDefaut();
      contenu.NumeroAuthentifiantENT = tables.Authentifiants->Creer(ent);
      if (p.Fonction && tables.Fonctions)
        contenu.NumeroFonction = tables.Fonctions->FonctionDeNom(*p.Fonction);
      numero = FTable->Creer(contenu);
    }
    contenu.OrigineCreation = p.Origine;
    FTable->Modifier(numero, contenu);
  }
}

void TGestionnaireArticlesInitiauxPoleDisciplinaire::CreerArticlesSysteme(Boolean)
{
  const std::pair<TypeOrigineCreationPoleDisciplinaire, const TChaineRessource*> predefinis[] = {
    {OCPD_Vide, nullptr},
    {OCPD_Expl_Artistique, &RS_PoleArtistique},
    {OCPD_Expl_Litteraire, &RS_PoleLitteraire},
    {OCPD_Expl_Scientifique, &RS_PoleScientifique}};
  for (const auto& [origine, libelle] : predefinis)
  {
    Cardinal numero = FTable->PoleDOrigine(origine);
    if (numero == 0)
    {
      // A pole of that label without its origin (a user's, an older
      // base's) becomes the standard one rather than meet a second.
      TypePoleDisciplinaire p = FTable->ContenuParDefaut();
      if (libelle)
        p.Libelle = *libelle;
      numero = FTable->ChercherNumero(FTable->IndexLibelle, p, 1);
      if (numero != 0)
      {
        FTable->ChercherArticle(numero, p);
        p.OrigineCreation = origine;
        FTable->Modifier(numero, p);
      }
      else
      {
        p.OrigineCreation = origine;
        numero = FTable->Creer(p);
      }
    }
    if (origine == OCPD_Vide)
      FTable->NoterArticleParDefaut(numero);
  }
}
