/*
 * Holds the wizard's wording in nine languages, with the language codes and readme names, and
 * hands out single entries by index. The language number is the column in all three tables, so
 * their order has to agree. The wording is converted to the fonts' code page as a whole on the
 * first request and kept for the rest of the run; codes and file names are plain ASCII and are
 * returned straight from their tables. An index outside a table gives an empty string, not null.
 */
#include "updater/texts.h"

#include <string>

#include "platform/backend.h"

namespace {

// Languages: ENG ESP FRA ITA NOR POR SVE GER DUT. Written in UTF-8 here and turned into
// cp1252 once.
const char* const kLanguageCodes[UPDATER_LANGUAGES] = {"ENG", "ESP", "FRA", "ITA", "NOR",
                                                        "POR", "SVE", "GER", "DUT"};
// Same order as the language codes: column 7 is "GER" there and "readme_ger.txt" here. A language
// inserted in one table only would pair a user with the wrong readme, and the compiler would not
// notice as long as the bounds still fit.
const char* const kReadmeFiles[UPDATER_LANGUAGES] = {
    "readme_eng.txt", "readme_esp.txt", "readme_fra.txt", "readme_ita.txt", "readme_nor.txt",
    "readme_por.txt", "readme_sve.txt", "readme_ger.txt", "readme_dut.txt"};

// Rows follow the order of UPDATER_TEXT and are found by position alone; the comment above a row
// is only a label. A row put in the wrong place shifts the texts after it, and a row left out at
// the end still compiles, with null pointers in its place. Inside a row, neighbouring literals
// without a comma join into one string. The long texts depend on that, but a comma forgotten
// between two languages would merge them and move the rest of the row one language along.
const char* const kTexts[UPDATER_TEXT_COUNT][UPDATER_LANGUAGES] = {
    // TEXT_LANGUAGE_BUTTON
    {"Install in English", "Instalar en Español", "Installation en Français", "Installa in Italiano",
     "Installer på norsk", "Instalação em Português", "Installera på svenska", "Installation in Deutsch",
     "Installeer in Nederlands"},
    // TEXT_BACK
    {"< Back", "< Volver", "< Retour", "< Indietro", "< Tilbake", "< Atrás", "< Bakåt", "< Zurück", "< Terug"},
    // TEXT_NEXT
    {"Next >", "Siguiente >", "Suite >", "Avanti >", "Neste >", "Seguinte >", "Nästa >", "Weiter >", "Volgende >"},
    // TEXT_FINISH
    {"Finish", "Terminar", "Finir", "Fine", "Avslutt", "Terminar", "Avsluta", "Fertig", "Einde"},
    // TEXT_EXIT
    {"Exit", "Salir", "Quitter", "Esci", "Avslutt", "Sair", "Avsluta", "Beenden", "Stop"},
    // TEXT_UPDATING
    {"Updating...", "Actualizando...", "Mise à jour...", "Aggiornamento in corso...", "Oppdaterer...",
     "Actualizando...", "Uppdaterar...", "Installiere Update...", "Updating..."},
    // TEXT_YES
    {"Yes", "Sí", "Oui", "Sì", "Ja", "Sim", "Ja", "Ja", "Ja"},
    // TEXT_NO
    {"No", "No", "Non", "No", "Nei", "Não", "Nej", "Nein", "Nee"},
    // TEXT_WINDOW_TITLE
    {"Kickvale 00/01 Update", "Actualización de Kickvale 00/01", "Mise à jour de Kickvale 00/01",
     "Aggiornamento di Kickvale 00/01", "Kickvale 00/01 Oppdatering", "Actualização do Kickvale 00/01",
     "Kickvale 00/01 Uppdatering", "Kickvale 00/01 Update", "Kickvale 00/01 Update"},
    // TEXT_INSTALLATION_MISSING
    {"Unable to find KV00/01 installation", "No se encuentra la instalación de KV00/01",
     "Impossible de trouver l'installation de KV00/01", "Impossibile trovare l'installazione di KV00/01",
     "Finner ikke KV00/01-installasjonen", "Não foi possível encontrar a instalação do KV00/01",
     "Kan inte hitta KV00/01-installationen", "KV00/01-Installation nicht gefunden",
     "Kan de KV00/01-installatie niet vinden"},
    // TEXT_REINSTALL
    {"Re-install KV00/01 from CD and try again", "Reinstale KV00/01 desde el CD y vuelva a intentarlo",
     "Réinstallez KV00/01 depuis le CD et réessayez", "Reinstalla KV00/01 dal CD e riprova",
     "Installer KV00/01 på nytt fra CD og prøv igjen", "Reinstale o KV00/01 a partir do CD e tente de novo",
     "Installera om KV00/01 från cd:n och försök igen", "KV00/01 von CD neu installieren und erneut versuchen",
     "Installeer KV00/01 opnieuw vanaf cd en probeer het nog eens"},
    // TEXT_CURRENT_VERSION
    {"Current installed version:", "Versión instalada actualmente:", "Version actuellement installée :",
     "Versione attualmente installata:", "Installert versjon:", "Versão instalada actualmente:",
     "Installerad version:", "Derzeit installierte Version:", "Huidige geïnstalleerde versie:"},
    // TEXT_NEW_VERSION
    {"New version to install:", "Nueva versión a instalar:", "Nouvelle version à installer :",
     "Nuova versione da installare:", "Ny versjon som installeres:", "Nova versão a instalar:",
     "Ny version att installera:", "Neue zu installierende Version:", "Nieuwe versie om te installeren:"},
    // TEXT_UPDATE_PROMPT
    {"Click 'Next' to update", "Pulse 'Siguiente' para actualizar", "Cliquez sur 'Suite' pour mettre à jour",
     "Fai clic su 'Avanti' per aggiornare", "Klikk på 'Neste' for å oppdatere",
     "Clique em 'Seguinte' para actualizar", "Klicka på 'Nästa' för att uppdatera",
     "Klicken Sie auf 'Weiter' zum Aktualisieren", "Klik op 'Volgende' om bij te werken"},
    // TEXT_UPDATE_COMPLETED
    {"Update completed", "Actualización completada", "Mise à jour terminée", "Aggiornamento completato",
     "Oppdateringen er fullført", "Actualização concluída", "Uppdateringen är klar", "Update abgeschlossen",
     "Update voltooid"},
    // TEXT_SOURCE_MISSING
    {"Unable to find a source file", "No se encuentra un archivo de origen", "Impossible de trouver un fichier source",
     "Impossibile trovare un file di origine", "Finner ikke en kildefil",
     "Não foi possível encontrar um ficheiro de origem", "Kan inte hitta en källfil",
     "Eine Quelldatei wurde nicht gefunden", "Kan een bronbestand niet vinden"},
    // TEXT_PACKAGE_DAMAGED
    {"The update file is corrupt", "El archivo de actualización está dañado",
     "Le fichier de mise à jour est endommagé", "Il file di aggiornamento è danneggiato",
     "Oppdateringsfilen er skadet", "O ficheiro de actualização está danificado", "Uppdateringsfilen är skadad",
     "Die Update-Datei ist beschädigt", "Het updatebestand is beschadigd"},
    // TEXT_FOLDER_PROMPT
    {"Click 'Next' to continue", "Pulse 'Siguiente' para continuar", "Cliquez sur 'Suite' pour continuer",
     "Fai clic su 'Avanti' per continuare", "Klikk på 'Neste' for å fortsette",
     "Clique em 'Seguinte' para continuar", "Klicka på 'Nästa' för att fortsätta",
     "Klicken Sie auf 'Weiter' zum Fortfahren", "Klik op 'Volgende' om door te gaan"},
    // TEXT_CHOOSE_FOLDER
    {"", "", "", "", "", "", "", "", ""},
    // TEXT_CANNOT_WRITE
    {"", "", "", "", "", "", "", "", ""},
    // TEXT_INSTALLATION_CORRUPT
    {"KV00/01 installation is corrupt", "La instalación de KV00/01 está dañada",
     "L'installation de KV00/01 est endommagée", "L'installazione di KV00/01 è danneggiata",
     "KV00/01-installasjonen er skadet", "A instalação do KV00/01 está danificada",
     "KV00/01-installationen är skadad", "Die KV00/01-Installation ist beschädigt",
     "De KV00/01-installatie is beschadigd"},
    // TEXT_QUICK_START_OLD
    {"The quick start files from your original installation are out of date. They will still work, but will "
     "not contain the most recent data.",
     "Los archivos de inicio rápido de su instalación original están desactualizados. Seguirán funcionando, "
     "pero no contendrán los datos más recientes.",
     "Les fichiers de démarrage rapide de votre installation d'origine sont périmés. Ils fonctionneront "
     "toujours, mais ne contiendront pas les données les plus récentes.",
     "I file di avvio rapido dell'installazione originale non sono aggiornati. Funzioneranno ancora, ma non "
     "conterranno i dati più recenti.",
     "Hurtigstartfilene fra den opprinnelige installasjonen er utdaterte. De virker fortsatt, men inneholder "
     "ikke de nyeste dataene.",
     "Os ficheiros de início rápido da sua instalação original estão desactualizados. Continuarão a "
     "funcionar, mas não terão os dados mais recentes.",
     "Snabbstartsfilerna från din ursprungliga installation är inaktuella. De fungerar fortfarande, men "
     "innehåller inte de senaste uppgifterna.",
     "Die Schnellstartdateien Ihrer ursprünglichen Installation sind veraltet. Sie funktionieren weiterhin, "
     "enthalten aber nicht die neuesten Daten.",
     "De snelstartbestanden van uw oorspronkelijke installatie zijn verouderd. Ze werken nog steeds, maar "
     "bevatten niet de nieuwste gegevens."},
    // TEXT_QUICK_START_DELETE
    {"Delete the quick start files (recommended) ?", "¿Eliminar los archivos de inicio rápido (recomendado)?",
     "Supprimer les fichiers de démarrage rapide (recommandé) ?",
     "Eliminare i file di avvio rapido (consigliato)?", "Slette hurtigstartfilene (anbefales)?",
     "Eliminar os ficheiros de início rápido (recomendado)?", "Ta bort snabbstartsfilerna (rekommenderas)?",
     "Schnellstartdateien löschen (empfohlen)?", "Snelstartbestanden verwijderen (aanbevolen)?"},
    // TEXT_INCOMPATIBLE
    {"This update is not compatible with your existing KV00/01 installation. Please download the full update "
     "instead.",
     "Esta actualización no es compatible con su instalación de KV00/01. Descargue la actualización completa.",
     "Cette mise à jour n'est pas compatible avec votre installation de KV00/01. Téléchargez plutôt la mise "
     "à jour complète.",
     "Questo aggiornamento non è compatibile con l'installazione di KV00/01. Scarica invece l'aggiornamento "
     "completo.",
     "Denne oppdateringen passer ikke til KV00/01-installasjonen din. Last heller ned hele oppdateringen.",
     "Esta actualização não é compatível com a sua instalação do KV00/01. Transfira antes a actualização "
     "completa.",
     "Den här uppdateringen passar inte din KV00/01-installation. Hämta hela uppdateringen i stället.",
     "Dieses Update passt nicht zu Ihrer KV00/01-Installation. Laden Sie bitte das vollständige Update "
     "herunter.",
     "Deze update past niet bij uw KV00/01-installatie. Download in plaats daarvan de volledige update."},
};

// Owns the converted copy of the table. The conversion changes lengths as well as bytes: "ñ" is
// the two bytes C3 B1 in UTF-8 and the single byte F1 in cp1252. Text measured or drawn byte by
// byte with the bitmap fonts therefore has to come from here and not from kTexts.
struct Cp1252Texts {
  Cp1252Texts() {
    // Converts 24 texts in 9 languages, 216 strings in all, so that changing the language later
    // needs no further conversion. The source literals must reach this point as UTF-8, which makes
    // the encoding this file is saved in part of the contract.
    for (int t = 0; t < UPDATER_TEXT_COUNT; ++t)
      for (int l = 0; l < UPDATER_LANGUAGES; ++l) texts[t][l] = utf8_to_cp1252(kTexts[t][l]);
  }
  // Has the same two indexes as kTexts, text first and language second.
  std::string texts[UPDATER_TEXT_COUNT][UPDATER_LANGUAGES];
};

}  // namespace

// TEXT_NEXT in language 7 reads row 2, column 7 and gives "Weiter >". The pointer belongs to the
// table, so the caller must not free it; it stays valid when the language changes, because the
// strings are not modified after construction.
const char* updater_text(UPDATER_TEXT text, int language) {
  // Built on the first call and not at program start, so the conversion cannot run before the
  // backend's own static data is set up by accident of link order. The language guarantees that it
  // is built once, even if two threads arrive together.
  static const Cp1252Texts converted;
  // The enum has int as its underlying type and can carry a value outside the named ones, so the
  // text is checked at both ends. UPDATER_TEXT_COUNT is itself refused, being one past the last
  // row.
  if (text < 0 || text >= UPDATER_TEXT_COUNT || language < 0 || language >= UPDATER_LANGUAGES) return "";
  return converted.texts[text][language].c_str();
}

const char* updater_language_code(int language) {
  // The valid range is 0 to 8; -1 and 9 both give the empty string, so the result can go to string
  // functions without a null test.
  return language >= 0 && language < UPDATER_LANGUAGES ? kLanguageCodes[language] : "";
}

// install_step passes this name to the start of an installation, so the chosen language decides
// the readme as well as the wording on the pages.
const char* updater_readme_file(int language) {
  return language >= 0 && language < UPDATER_LANGUAGES ? kReadmeFiles[language] : "";
}
