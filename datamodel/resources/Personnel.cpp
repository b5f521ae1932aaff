#include "datamodel/resources/Personnel.h"

const TDescriptionRecord& DecrireRecord(const TypePersonnel*)
{
  using P = TypePersonnel;
  static const TDescriptionRecord d{"TypePersonnel",
                                    {Champ(u"Ident", &P::Ident),
                                     Champ(u"OrigineCreation", &P::OrigineCreation),
                                     Champ(u"NumeroCivilite", &P::NumeroCivilite),
                                     Champ(u"Nom", &P::Nom),
                                     Champ(u"Prenom", &P::Prenom),
                                     Champ(u"NumeroFonction", &P::NumeroFonction),
                                     Champ(u"NumeroAuthentifiant", &P::NumeroAuthentifiant),
                                     Champ(u"NumeroAuthentifiantENT", &P::NumeroAuthentifiantENT),
                                     Champ(u"NumeroAuthentifiantCAS", &P::NumeroAuthentifiantCAS),
                                     Champ(u"NumeroCoordonnees", &P::NumeroCoordonnees),
                                     Champ(u"NumeroAutorisation", &P::NumeroAutorisation),
                                     Champ(u"AutoriseSanction", &P::AutoriseSanction),
                                     Champ(u"PresidentConseil", &P::PresidentConseil),
                                     Champ(u"DestinataireInfosGenerales", &P::DestinataireInfosGenerales),
                                     Champ(u"DestinataireInfosParent", &P::DestinataireInfosParent),
                                     Champ(u"EstExtrait", &P::EstExtrait),
                                     Champ(u"NumeroNubrel", &P::NumeroNubrel),
                                     Champ(u"NumeroCopieUtilisateur", &P::NumeroCopieUtilisateur),
                                     Champ(u"EtatLienUtilisateur", &P::EtatLienUtilisateur),
                                     Champ(u"NumeroFichierExternePhoto", &P::NumeroFichierExternePhoto)}};
  return d;
}

TXiPersonnel_Base::TXiPersonnel_Base(const TypeTablesPersonnel& ATables) : FTables(ATables)
{
  DeclarerTableDeMemeType<TXiPersonnel>(FTables);
  IndexNomPrenom = DeclarerIndex(true, {u"Nom", u"Prenom"});
  IndexFonctionNomPrenom = DeclarerIndex(false, {u"NumeroFonction", u"Nom", u"Prenom"});
  IndexExtraitNomPrenom = DeclarerIndex(false, {u"!EstExtrait", u"Nom", u"Prenom"});
  IndexSanctionFonctionNomPrenom = DeclarerIndex(false, {u"!AutoriseSanction", u"NumeroFonction", u"Nom", u"Prenom"});
  IndexOrigine = DeclarerIndexAvecFiltre({u"OrigineCreation"}, [](const TypePersonnel& AContenu) {
    return EstOriginePredefinie(AContenu.OrigineCreation) ? modeUnique : modeNonIndexe;
  });
  IndexPhoto = DeclarerIndexAvecFiltre({u"NumeroFichierExternePhoto"}, [](const TypePersonnel& AContenu) {
    return AContenu.NumeroFichierExternePhoto != 0 ? modeUnique : modeNonIndexe;
  });
  IndexAuthentifiant = DeclarerIndex(false, {u"NumeroAuthentifiant"});
  IndexAuthentifiantCAS = DeclarerIndex(false, {u"NumeroAuthentifiantCAS"});
  IndexAuthentifiantENT = DeclarerIndex(false, {u"NumeroAuthentifiantENT"});
  IndexAutorisation = DeclarerIndex(false, {u"NumeroAutorisation"});
  IndexCivilite = DeclarerIndex(false, {u"NumeroCivilite"});
  IndexCoordonnees = DeclarerIndex(false, {u"NumeroCoordonnees"});
  IndexCopieUtilisateur = DeclarerIndex(false, {u"NumeroCopieUtilisateur"});
  IndexNubrel = DeclarerIndex(false, {u"NumeroNubrel"});
  Reference(u"NumeroAuthentifiant", FTables.Authentifiants, false);
  Reference(u"NumeroAuthentifiantCAS", FTables.Authentifiants, true);
  Reference(u"NumeroAuthentifiantENT", FTables.Authentifiants, false);
  Reference(u"NumeroAutorisation", FTables.Autorisations, true);
  Reference(u"NumeroCivilite", FTables.Civilites, true);
  Reference(u"NumeroCoordonnees", FTables.Coordonnees, true);
  Reference(u"NumeroCopieUtilisateur", FTables.CopiesUtilisateur, true);
  Reference(u"NumeroFichierExternePhoto", FTables.FichiersExternes, true);
  Reference(u"NumeroFonction", FTables.Fonctions, true);
  Reference(u"NumeroNubrel", FTables.Nubrels, true);
}

TCardinalDynArray TXiPersonnel::PersonnelsDeAuthentifiant(Cardinal AValeur)
{
  return NumerosParChamp(IndexAuthentifiant, &TypePersonnel::NumeroAuthentifiant, AValeur);
}

TCardinalDynArray TXiPersonnel::PersonnelsDeAuthentifiantCAS(Cardinal AValeur)
{
  return NumerosParChamp(IndexAuthentifiantCAS, &TypePersonnel::NumeroAuthentifiantCAS, AValeur);
}

TCardinalDynArray TXiPersonnel::PersonnelsDeAuthentifiantENT(Cardinal AValeur)
{
  return NumerosParChamp(IndexAuthentifiantENT, &TypePersonnel::NumeroAuthentifiantENT, AValeur);
}

TCardinalDynArray TXiPersonnel::PersonnelsDeAutorisation(Cardinal AValeur)
{
  return NumerosParChamp(IndexAutorisation, &TypePersonnel::NumeroAutorisation, AValeur);
}

TCardinalDynArray TXiPersonnel::PersonnelsDeCivilite(Cardinal AValeur)
{
  return NumerosParChamp(IndexCivilite, &TypePersonnel::NumeroCivilite, AValeur);
}

TCardinalDynArray TXiPersonnel::PersonnelsDeCoordonnees(Cardinal AValeur)
{
  return NumerosParChamp(IndexCoordonnees, &TypePersonnel::NumeroCoordonnees, AValeur);
}
void TXiPersonnel::DefautContenu(TypePersonnel& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.OrigineCreation = OCPe_Utilisateur;
  AContenu.NumeroAutorisation = FTables.Autorisations ? FTables.Autorisations->ProfilParDefaut() : 0;
  AContenu.DestinataireInfosGenerales = true;
  AContenu.EtatLienUtilisateur = ELU_NonDetermine;
}

Cardinal TXiPersonnel::PersonnelDeNomPrenom(const String& ANom, const String& APrenom)
{
  TypePersonnel cle{};
  cle.Nom = ANom;
  cle.Prenom = APrenom;
  const Cardinal numero = ChercherNumero(IndexNomPrenom, cle, 0);
  const TypePersonnel* p = Contenu(numero);
  return p && p->Nom == ANom && p->Prenom == APrenom ? numero : 0;
}

Cardinal TXiPersonnel::PersonnelPredefini(TypeOrigineCreationPersonnel AOrigine)
{
  if (!EstOriginePredefinie(AOrigine))
    return 0;
  TypePersonnel cle{};
  cle.OrigineCreation = AOrigine;
  return ChercherNumero(IndexOrigine, cle, 1);
}

TypeCoordonnees TXiPersonnel::LireCoordonnees(Cardinal ANumero)
{
  if (!FTables.Coordonnees)
    return {};
  return FTables.Coordonnees->LireCoordonnees(ValeurChamp(ANumero, &TypePersonnel::NumeroCoordonnees));
}

TypeAuthentifiant TXiPersonnel::LireAuthentifiant(Cardinal ANumero)
{
  if (!FTables.Authentifiants)
    return {};
  if (const TypeAuthentifiant* a = FTables.Authentifiants->Contenu(
        ValeurChamp(ANumero, &TypePersonnel::NumeroAuthentifiant)))
    return *a;
  return FTables.Authentifiants->ContenuParDefaut();
}

Boolean TXiPersonnel::GenreFonctionAdmis(Cardinal ANumero) const
{
  const TypePersonnel* p = Contenu(ANumero);
  return p && FTables.Fonctions && FTables.Fonctions->EstGenreFonctionAdmis(p->NumeroFonction);
}

TypeEtatNubrel TXiPersonnel::EtatNubrelDuPersonnel(Cardinal ANumero) const
{
  const Cardinal nubrel = ValeurChamp(ANumero, &TypePersonnel::NumeroNubrel);
  return nubrel != 0 && FTables.Nubrels ? FTables.Nubrels->EtatDe(nubrel) : ENB_DemandeCreation;
}

TCardinalDynArray TXiPersonnel::PersonnelsDeLaVille(Cardinal AVille)
{
  TCardinalDynArray resultat;
  for (Cardinal numero : GetNumerosArticles())
    if (VilleDuPersonnel(numero) == AVille)
      resultat.push_back(numero);
  return resultat;
}
