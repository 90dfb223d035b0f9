// Stands for the game's activity: answers, fails and sends messages back from its own threads.
public class TestActivity {
    public static native void sendMessage(String object, String method, String text);

    public String readMeta(String name) {
        return name.equals("WEB_CHANNEL") ? "渠道-𝄞" : "";
    }

    public int checkStoragePermission() {
        return 2;
    }

    public int checkNotiAllowPermission() {
        return 1;
    }

    public String CallStrAndroidNative(String json) {
        return "echo:" + json;
    }

    public void Login() {
        throw new IllegalStateException("no account for 🀄");
    }

    public void trackEvent(String text) {
        for (int i = 0; i < 3; ++i) {
            final String message = "{\"cmd\":\"track\",\"n\":" + i + ",\"text\":\"" + text + "\"}";
            new Thread(() -> sendMessage("NativeCenter", "OnMsg", message)).start();
        }
        new Thread(() -> sendMessage("NativeCenter", "OnPermissionAgreed", "storage")).start();
    }
}
