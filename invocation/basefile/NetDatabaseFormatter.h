// The database formatter: the layout of a base file. A fixed 276-byte file
// header, the 44-byte base header when the class manages it, then the
// sections: "PARAM" once, one "DATA" per data object, then any number of
// "CMD" appended while the base is in use. Each section is its tag, (for a
// data section its name and class name,) a 32-bit size and that many
// bytes. Every size read is checked against the bytes left.
#pragma once

#include "invocation/basefile/EnteteNetFichier.h"
#include "invocation/basefile/NetFormatter.h"
#include "invocation/basefile/SqueletteNetFichier.h"

XI_DECLARER_RS(RS_LireEnteteFichierErreurChargement_S, u"LireEnteteFichier %s : Erreur chargement");
XI_DECLARER_RS(RS_NombreTablesLuesInferieur, u"Nombre de tables lues inférieur au nombre de tables écrites");
XI_DECLARER_RS(RS_NetDonneeInconnue_S,
               u"La netdonnee %s est écrite dans le fichier mais n'est plus connue (peut-être normal)");
XI_DECLARER_RS(RS_DifferenceTailleNetDonnee_S, u"Différence de taille écrite et lue de la netdonnee %s");
XI_DECLARER_RS(RS_TailleNetDonneeHorsFichier_S_D,
               u"La netdonnee %s annonce une taille de %d octets que le fichier ne contient pas");
XI_DECLARER_RS(RS_LireCommandeErreurChargement_S, u"LireCommande %s : Erreur chargement");
XI_DECLARER_RS(RS_EcritureFichierImpossible_S, u"Ecriture du fichier %s impossible");
XI_DECLARER_RS(RS_EcritureCommandeImpossible_S, u"Ecriture d'une commande dans le fichier %s impossible : %s");
XI_DECLARER_RS(RS_SectionTropGrande_S, u"Section %s trop grande pour le fichier");
XI_DECLARER_RS(RS_EcritureIncompleteSquelette_S, u"Copie incomplète d'un élément du fichier %s");
XI_DECLARER_RS(RS_FormatterSansFichier, u"Le formatter n'est lié à aucun fichier de base");

inline constexpr const char16_t* cTagParametres = u"PARAM";
inline constexpr const char16_t* cTagNetDonnee = u"DATA";
inline constexpr const char16_t* cTagCommande = u"CMD";

class TNetDatabaseFormatter : public TNetFormatter, public virtual INetFormatterMonoFichier
{
  XI_DECLARER_CLASSE(TNetDatabaseFormatter, TNetFormatter)

  using TNetFormatter::TNetFormatter;

  void LireEnteteFichier(Intf<IErreur>& AErreur) override;
  Boolean ExisteNetDonneeSuivante() override;
  void LireNetDonnee(TCustomNetDonnee*& ADonnee, Intf<IErreur>& AErreur) override;
  Boolean ExisteCommandeSuivante() override;
  void LireCommande(TCommandeModification*& ACommande, Intf<IErreur>& AErreur) override;
  void EcrireEnteteFichier(Intf<IErreur>& AErreur) override;
  void EcrireNetDonnee(TCustomNetDonnee* ADonnee, Intf<IErreur>& AErreur) override;
  void EcrireCommande(TCommandeModification* ACommande, Intf<IErreur>& AErreur) override;

  // --- INetFormatterMonoFichier ---

  void LireEnteteFichier(TConstructeurSquelette* AConstructeur, Intf<IErreur>& AErreur) override;
  void LireNetDonnee(TConstructeurSquelette* AConstructeur, TCustomNetDonnee*& ADonnee,
                     Intf<IErreur>& AErreur) override;
  void LireCommande(TConstructeurSquelette* AConstructeur, TCommandeModification*& ACommande,
                    Intf<IErreur>& AErreur) override;
  TSqueletteNetFichier* ConstruireSquelette(const Intf<IDecoupeurDonneesBrutes>& ADecoupeur) override;
  void CopierElementsSquelette(const TSqueletteNetFichier& ASquelette, IBinaryFormatter& ACible, Cardinal AGenres,
                               const std::vector<String>& AExclues) override;

  // The headers as last read (or written).
  const TypeEnteteNetFichier& EnteteFichier() const { return FEnteteFichier; }
  const TypeEnteteNetBase& EnteteBase() const { return FEnteteBase; }
  Integer NombreNetDonneesLues() const { return FNombreNetDonneesLues; }

  // A command class's alias is written in place of its class, and read
  // back as the class.
  Integer EcrireMetaInfo(const Intf<IMetaInfo>& AMetaInfo) override;
  Integer LireMetaInfo(Intf<IMetaInfo>& AMetaInfo) override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  ISupportNetFormatter& Support();
  String NomFichier();
  // Reads a tag without raising; false (position restored) when it is not
  // ATag.
  Boolean TagSuivant(StringView ATag);
  // A size read, within the bytes left; AMessage raised otherwise.
  Integer LireTailleSection(const String& AMessage);
  // Writes a placeholder size, runs AEcrire, then writes the number of
  // bytes written after the placeholder in its place (also when AEcrire
  // raises) and returns to the end.
  template <class F>
  void EcrireSectionDimensionnee(StringView ANomSection, F&& AEcrire);

  TypeEnteteNetFichier FEnteteFichier;
  TypeEnteteNetBase FEnteteBase;
  Boolean FEnteteLue = false;
  Integer FNombreNetDonneesLues = 0;
  // Where the last tag found starts.
  Int64 FDebutTag = 0;
};
